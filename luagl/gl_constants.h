// The constant-name table of the gl module: every OpenGL constant a script may
// name, without the "GL_" prefix.
#pragma once

#include <cstddef>
#include <cstdint>

struct GlConstant {
  const char* str;
  uint32_t value;
};

constexpr std::size_t kGlConstantCount = 582;

// kGlConstantCount rows in table order, then a row whose name is null.
extern const GlConstant gl_str[];
