#include "luagl/luagl.h"

#include <epoxy/gl.h>

#include <initializer_list>
#include <lua.hpp>

#include "luagl/gl_data_functions.h"
#include "luagl/gl_enums.h"
#include "luagl/gl_registration.h"
#include "luagl/gl_shader_functions.h"

namespace {

int GetError(lua_State* L) {
  const GLenum error = glGetError();
  lua_pushstring(L, error == GL_NO_ERROR ? "NO_ERROR" : NameFromEnum(error));
  return 1;
}

const GlFunctionList kErrorFunctions = {{"GetError", GetError}};

// Registers the functions of all lists under "gl" with the standard library
// registration: an existing gl table receives them. Leaves the table on the
// stack.
int RegisterGlFunctions(lua_State* L, std::initializer_list<GlFunctionList> lists) {
  GlFunctionList functions;
  for (const GlFunctionList& list : lists)
    functions.insert(functions.end(), list.begin(), list.end());
  functions.push_back({nullptr, nullptr});
  luaL_register(L, "gl", functions.data());
  return 1;
}

}  // namespace

int OpenGlModule(lua_State* L) {
  BuildEnumMaps();
  return RegisterGlFunctions(L, {CommandFunctions(), ParameterFunctions(), VertexDataFunctions(),
                                 ClientArrayFunctions(), ImageFunctions(), QueryFunctions(),
                                 TextureNameFunctions(), SelectionFunctions(), kErrorFunctions});
}

int OpenGlShaderFunctions(lua_State* L) { return RegisterGlFunctions(L, {ShaderFunctions()}); }
