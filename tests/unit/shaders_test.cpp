// Shader functions and shader objects on a context without OpenGL 2.0. With no
// current context epoxy reports no OpenGL version at all, which the code sees
// the same way as a context below 2.0; nothing may then call an entry point.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "core/gl_objects.h"
#include "core/host.h"
#include "core/script_api.h"
#include "luagl/gl_version.h"
#include "luagl/luagl.h"
#include "tests/unit/gl_module_test_state.h"

namespace {

class WithoutOpenGl2 : public GlModuleTestState {
 protected:
  void SetUp() override {
    GlModuleTestState::SetUp();
    ASSERT_FALSE(HasOpenGl2());
  }
};

// The version test comes first: arguments that would fail their tests and
// arguments that would pass them give the same error.
TEST_F(WithoutOpenGl2, EveryShaderFunctionRaisesTheVersionError) {
  const char* const functions[] = {
      "ShaderSource",     "CompileShader",      "AttachShader",  "LinkProgram",      "UseProgram",
      "GetShaderInfoLog", "GetProgramInfoLog",  "GetShader",     "GetProgram",       "UniformI",
      "UniformF",         "GetUniformLocation", "VertexAttribF", "GetAttribLocation"};
  for (const std::string function : functions) {
    const std::string expected = "gl." + function + ": OpenGL 2.0 is not available";
    for (const std::string arguments : {"", "{}", "1, 'COMPILE_STATUS'", "1, 2"}) {
      EXPECT_EQ(ErrorOf("gl." + function + "(" + arguments + ")"), expected) << arguments;
    }
  }
}

TEST_F(WithoutOpenGl2, ShaderAndProgramConstructorsRaiseScriptErrors) {
  RegisterScriptApi(L);
  const std::string shader = ErrorOf("GlShader('FRAGMENT_SHADER')");
  EXPECT_NE(shader.find("GlShader: OpenGL 2.0 is not available"), std::string::npos) << shader;
  const std::string program = ErrorOf("GlProgram()");
  EXPECT_NE(program.find("GlProgram: OpenGL 2.0 is not available"), std::string::npos) << program;
  lua_gc(L, LUA_GCCOLLECT, 0);
  // No object came to be, so none is queued for deletion.
  EXPECT_TRUE(pending_shader_deletes.empty());
  EXPECT_TRUE(pending_program_deletes.empty());
}

// The type is judged before the version: a wrong type stops the program on
// any context.
TEST(GlShaderDeathTest, LowerCaseTypeStopsTheProgram) {
  EXPECT_DEATH(GlShader("vertex_shader"), "core:[0-9]+: Assertion `0' failed");
}

}  // namespace
