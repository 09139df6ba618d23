#include "luagl/gl_version.h"

#include <epoxy/gl.h>

bool HasOpenGl2() { return epoxy_gl_version() >= 20; }
