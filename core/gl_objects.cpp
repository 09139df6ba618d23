/*
 * Wraps OpenGL list, shader and program names. Constructors create a name, and shaders and
 * programs throw without OpenGL 2. Destructors queue the name for the host's end-of-frame
 * deletion.
 */
#include "core/gl_objects.h"

#include <epoxy/gl.h>

#include <stdexcept>

#include "core/host.h"
#include "diag/debug.h"
#include "luagl/gl_version.h"

static const char kLogModule[] = "core";

namespace {
GLenum ShaderType(const std::string& type) {
  if (type == "VERTEX_SHADER") return GL_VERTEX_SHADER;
  if (type == "FRAGMENT_SHADER") return GL_FRAGMENT_SHADER;
  HARD_ASSERT(0);
}

// Raised into the calling script by the binding layer.
void RequireOpenGl2(const std::string& what) {
  if (!HasOpenGl2()) throw std::runtime_error(what + ": OpenGL 2.0 is not available");
}
}  // namespace

GlListID::GlListID() : id(static_cast<int>(glGenLists(1))) {}
GlListID::~GlListID() { pending_list_deletes.push_back(static_cast<unsigned>(id)); }

GlShader::GlShader(const std::string& type) {
  // The type is checked before OpenGL 2, so an unknown type stops the program even where OpenGL 2
  // is missing.
  const GLenum shader_type = ShaderType(type);
  RequireOpenGl2("GlShader");
  id = static_cast<int>(glCreateShader(shader_type));
}
GlShader::~GlShader() { pending_shader_deletes.push_back(static_cast<unsigned>(id)); }

GlProgram::GlProgram() {
  RequireOpenGl2("GlProgram");
  id = static_cast<int>(glCreateProgram());
}
GlProgram::~GlProgram() { pending_program_deletes.push_back(static_cast<unsigned>(id)); }
