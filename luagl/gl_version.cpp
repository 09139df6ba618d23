#include "luagl/gl_version.h"

#include <epoxy/gl.h>

// The version is read once: it does not change for the one context, and
// between glBegin and glEnd OpenGL would not answer (an answer of 0 is not kept).
bool HasOpenGl2() {
  static int version = 0;
  if (version == 0) version = epoxy_gl_version();
  return version >= 20;
}
