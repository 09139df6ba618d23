/*
 * An RGBA colour with float channels, opaque white by default, compared exactly channel by
 * channel.
 */
#pragma once

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  Color() = default;
  Color(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const Color& o) const { return !(*this == o); }
};
