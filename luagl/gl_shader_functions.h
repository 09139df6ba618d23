// The OpenGL 2.0 shader functions of the gl table: sources, compiling,
// linking, status and logs, uniforms and vertex attributes.
#pragma once

#include "luagl/gl_registration.h"

// Each of them first checks that the context offers OpenGL 2.0 and raises
// "gl.<function>: OpenGL 2.0 is not available" otherwise, before its argument
// tests, so no call goes through an entry point the driver lacks.
GlFunctionList ShaderFunctions();
