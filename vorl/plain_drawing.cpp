/*
 * A guard object saves the enabled capabilities with glPushAttrib, switches off a fixed list of
 * them and unbinds any shader program. On destruction it restores both.
 */
#include "vorl/plain_drawing.h"

#include <epoxy/gl.h>

#include <iterator>

namespace vorl {

namespace {
constexpr GLenum kSwitchedOff[] = {
    GL_LIGHTING,     GL_DEPTH_TEST,     GL_CULL_FACE,     GL_ALPHA_TEST,    GL_STENCIL_TEST, GL_FOG,
    GL_SCISSOR_TEST, GL_COLOR_LOGIC_OP, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_1D,
};
static_assert(std::size(kSwitchedOff) == 11);

// Read once: the one context's version does not change.
bool HasPrograms() {
  // epoxy reports the version times ten, so 20 means OpenGL 2.0, the first version with
  // glUseProgram.
  static const bool has = epoxy_gl_version() >= 20;
  return has;
}
}  // namespace

ScopedPlainDrawing::ScopedPlainDrawing() {
  glPushAttrib(GL_ENABLE_BIT);
  for (GLenum cap : kSwitchedOff) glDisable(cap);
  if (HasPrograms()) {
    glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
    if (program_ != 0) glUseProgram(0);
  }
}

ScopedPlainDrawing::~ScopedPlainDrawing() {
  if (program_ != 0) glUseProgram(static_cast<GLuint>(program_));
  glPopAttrib();
}

}  // namespace vorl
