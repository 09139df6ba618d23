// Pixel data to and from OpenGL: texture images, pixel rectangles, bitmaps,
// the polygon stipple and evaluator maps. The tables become float, byte or
// double arrays; before OpenGL reads one, the module makes sure it holds all
// that OpenGL reads for the dimensions, the format and the unpack state.
#include <epoxy/gl.h>

#include <iterator>
#include <vector>

#include "luagl/client_data_sizes.h"
#include "luagl/gl_data_functions.h"
#include "luagl/gl_enums.h"
#include "luagl/result_tables.h"

namespace {

GLint Int(double v) { return TruncateNumber<GLint>(v); }
GLint IntArgument(lua_State* L, int i) { return Int(lua_tonumber(L, i)); }
GLint IntOfSize(std::size_t n) { return static_cast<GLint>(std::min<std::size_t>(n, INT_MAX)); }

bool AreNumbers(lua_State* L, int first, int last) {
  for (int i = first; i <= last; ++i) {
    if (!IsNumberArgument(L, i)) return false;
  }
  return true;
}

// Whether `count` floats hold all that OpenGL reads for a width x height
// image of `format`; false also for a negative or absurd size.
bool HoldsImage(std::size_t count, GLint width, GLint height, GLenum format) {
  const PixelLayout layout = ImageLayout(width, height, 1, MostComponentsOfFormat(format),
                                         sizeof(GLfloat), QueryUnpackStorage());
  return layout.valid && layout.bytes <= count * sizeof(GLfloat);
}

// Whether `count` bytes hold a width x height bitmap.
bool HoldsBitmap(std::size_t count, GLint width, GLint height) {
  const PixelLayout layout = BitmapLayout(width, height, QueryUnpackStorage());
  return layout.valid && layout.bytes <= count;
}

// The pixels of a TexImage or TexSubImage table: a grid is a two-dimensional
// image of its rows by (row length / per_pixel) pixels, a flat list a
// one-dimensional one; `holds` tells whether the values cover what OpenGL
// reads for that size and format.
struct TableImage {
  std::vector<GLfloat> values;
  GLint width = 0;
  GLint height = 1;
  bool two_d = false;
  bool holds = false;
};

TableImage ReadTableImage(lua_State* L, int index, std::size_t per_pixel, GLenum format) {
  TableImage image;
  NumberGrid<GLfloat> grid;
  if (ReadNumberGrid(L, index, &grid)) {
    image.width = IntOfSize(grid.cols / per_pixel);
    image.height = IntOfSize(grid.rows);
    image.two_d = true;
    image.values = std::move(grid.values);
  } else {
    image.values = ReadNumberList<GLfloat>(L, index);
    image.width = IntOfSize(image.values.size() / per_pixel);
  }
  image.holds = HoldsImage(image.values.size(), image.width, image.height, format);
  return image;
}

// A components value below 1 leaves no width to divide out.
int TexImage(lua_State* L) {
  if (!AreNumbers(L, 1, 2) || !IsNameArgument(L, 3) || !IsTableArgument(L, 4)) {
    return RaiseArgumentError(L, "TexImage");
  }
  const GLenum format = EnumFromArgument(L, 3);
  if (format == ENUM_ERROR) return RaiseNameError(L, "TexImage");
  const GLint level = IntArgument(L, 1);
  const GLint components = IntArgument(L, 2);
  if (components < 1) return RaiseArgumentError(L, "TexImage");
  const TableImage image = ReadTableImage(L, 4, static_cast<std::size_t>(components), format);
  if (!image.holds) return RaiseArgumentError(L, "TexImage");
  if (image.two_d) {
    glTexImage2D(GL_TEXTURE_2D, level, components, image.width, image.height, 0, format, GL_FLOAT,
                 image.values.data());
  } else {
    glTexImage1D(GL_TEXTURE_1D, level, components, image.width, 0, format, GL_FLOAT,
                 image.values.data());
  }
  return 0;
}

int TexSubImage(lua_State* L) {
  if (!IsNumberArgument(L, 1) || !IsNameArgument(L, 2) || !IsTableArgument(L, 3) ||
      !IsNumberArgument(L, 4)) {
    return RaiseArgumentError(L, "TexSubImage");
  }
  const GLenum format = EnumFromArgument(L, 2);
  if (format == ENUM_ERROR) return RaiseNameError(L, "TexSubImage");
  const GLint level = IntArgument(L, 1);
  const GLint xoffset = IntArgument(L, 4);
  const GLint yoffset = IntArgument(L, 5);
  // BGR and BGRA count their real 3 and 4 components: taken as 1, OpenGL
  // would read past the values.
  const std::size_t components = std::max(ComponentsOfFormat(format), 1);
  const TableImage image = ReadTableImage(L, 3, components, format);
  if (!image.holds) return RaiseArgumentError(L, "TexSubImage");
  if (image.two_d) {
    glTexSubImage2D(GL_TEXTURE_2D, level, xoffset, yoffset, image.width, image.height, format,
                    GL_FLOAT, image.values.data());
  } else {
    glTexSubImage1D(GL_TEXTURE_1D, level, xoffset, image.width, format, GL_FLOAT,
                    image.values.data());
  }
  return 0;
}

int DrawPixels(lua_State* L) {
  if (!AreNumbers(L, 1, 2) || !IsNameArgument(L, 3) || !IsTableArgument(L, 4)) {
    return RaiseArgumentError(L, "DrawPixels");
  }
  const std::vector<GLfloat> values = ReadNumberList<GLfloat>(L, 4);
  const GLenum format = EnumFromArgument(L, 3);
  if (format == ENUM_ERROR) return RaiseNameError(L, "DrawPixels");
  const GLint width = IntArgument(L, 1);
  const GLint height = IntArgument(L, 2);
  if (!HoldsImage(values.size(), width, height, format)) {
    return RaiseArgumentError(L, "DrawPixels");
  }
  glDrawPixels(width, height, format, GL_FLOAT, values.data());
  return 0;
}

// The pixels table only has to be a table: the values read come back as a
// new table of width x height x components numbers.
int ReadPixels(lua_State* L) {
  if (!AreNumbers(L, 1, 4) || !IsNameArgument(L, 5) || !IsTableArgument(L, 6)) {
    return RaiseArgumentError(L, "ReadPixels");
  }
  const GLenum format = EnumFromArgument(L, 5);
  if (format == ENUM_ERROR) return RaiseNameError(L, "ReadPixels");
  const GLint x = IntArgument(L, 1);
  const GLint y = IntArgument(L, 2);
  const GLint width = IntArgument(L, 3);
  const GLint height = IntArgument(L, 4);
  std::vector<float> pixels;
  const bool read = ReadPackedImage(
      width, height, 1, MostComponentsOfFormat(format), false,
      [&](float* buffer) { glReadPixels(x, y, width, height, format, GL_FLOAT, buffer); }, &pixels);
  if (!read) return RaiseArgumentError(L, "ReadPixels");
  PushNumberTable(L, pixels.data(), pixels.size());
  return 1;
}

int Bitmap(lua_State* L) {
  NumberGrid<GLubyte> grid;
  if (!AreNumbers(L, 1, 4) || !IsTableArgument(L, 5) || !ReadNumberGrid(L, 5, &grid)) {
    return RaiseArgumentError(L, "Bitmap");
  }
  const GLint width = IntOfSize(grid.cols);
  const GLint height = IntOfSize(grid.rows);
  if (!HoldsBitmap(grid.values.size(), width, height)) return RaiseArgumentError(L, "Bitmap");
  glBitmap(width, height, FloatFromNumber(lua_tonumber(L, 1)), FloatFromNumber(lua_tonumber(L, 2)),
           FloatFromNumber(lua_tonumber(L, 3)), FloatFromNumber(lua_tonumber(L, 4)),
           grid.values.data());
  return 0;
}

constexpr GLint kStippleSide = 32;
constexpr std::size_t kStippleBytes = kStippleSide * kStippleSide / 8;

int PolygonStipple(lua_State* L) {
  NumberGrid<GLubyte> grid;
  if (!IsTableArgument(L, 1) || !ReadNumberGrid(L, 1, &grid) ||
      (grid.rows != kStippleSide && grid.cols != kStippleSide) ||
      grid.values.size() < kStippleBytes ||
      !HoldsBitmap(grid.values.size(), kStippleSide, kStippleSide)) {
    return RaiseArgumentError(L, "PolygonStipple");
  }
  glPolygonStipple(grid.values.data());
  return 0;
}

int CopyTexImage(lua_State* L) {
  if (!IsNumberArgument(L, 1) || !IsNameArgument(L, 2) || !AreNumbers(L, 3, 6)) {
    return RaiseArgumentError(L, "CopyTexImage");
  }
  const GLenum internal_format = EnumFromArgument(L, 2);
  if (internal_format == ENUM_ERROR) return RaiseNameError(L, "CopyTexImage");
  const GLint level = IntArgument(L, 1);
  const GLint border = IntArgument(L, 3);
  const GLint x = IntArgument(L, 4);
  const GLint y = IntArgument(L, 5);
  const GLint width = IntArgument(L, 6);
  if (IsNumberArgument(L, 7)) {
    glCopyTexImage2D(GL_TEXTURE_2D, level, internal_format, x, y, width, IntArgument(L, 7), border);
  } else {
    glCopyTexImage1D(GL_TEXTURE_1D, level, internal_format, x, y, width, border);
  }
  return 0;
}

int CopyTexSubImage(lua_State* L) {
  const int count = lua_gettop(L);
  if (!AreNumbers(L, 1, std::max(count, 5))) return RaiseArgumentError(L, "CopyTexSubImage");
  const GLint level = IntArgument(L, 1);
  const GLint x = IntArgument(L, 2);
  const GLint y = IntArgument(L, 3);
  const GLint xoffset = IntArgument(L, 4);
  const GLint width = IntArgument(L, 5);
  if (count >= 7) {
    glCopyTexSubImage2D(GL_TEXTURE_2D, level, xoffset, IntArgument(L, 6), x, y, width,
                        IntArgument(L, 7));
  } else {
    glCopyTexSubImage1D(GL_TEXTURE_1D, level, xoffset, x, y, width);
  }
  return 0;
}

// The stride of a control point is the target's component count, which is
// also what OpenGL reads per point, so the orders derived from the table's
// length never reach past it.
int Map(lua_State* L) {
  const bool two_dimensional = lua_gettop(L) > 5;
  const int points = two_dimensional ? 6 : 4;
  if (!IsNameArgument(L, 1) || !AreNumbers(L, 2, 3) || (two_dimensional && !AreNumbers(L, 4, 5)) ||
      !IsTableArgument(L, points)) {
    return RaiseArgumentError(L, "Map");
  }
  const GLenum target = EnumFromArgument(L, 1);
  if (target == ENUM_ERROR) return RaiseNameError(L, "Map");
  const GLint components = MapComponents(target);
  const double ustart = lua_tonumber(L, 2);
  const double uend = lua_tonumber(L, 3);
  if (!two_dimensional) {
    const std::vector<double> values = ReadNumberList<double>(L, points);
    glMap1d(target, ustart, uend, components, IntOfSize(values.size() / components), values.data());
    return 0;
  }
  // OpenGL refuses the order -1 of a table that is no grid.
  NumberGrid<double> grid;
  const bool is_grid = ReadNumberGrid(L, points, &grid);
  const GLint uorder = is_grid ? IntOfSize(grid.cols / components) : -1;
  const GLint vorder = is_grid ? IntOfSize(grid.rows) : -1;
  glMap2d(target, ustart, uend, components, uorder, lua_tonumber(L, 4), lua_tonumber(L, 5),
          components * uorder, vorder, grid.values.data());
  return 0;
}

constexpr DataFunction kImageFunctions[] = {
    {"Bitmap", Bitmap},
    {"CopyTexImage", CopyTexImage},
    {"CopyTexSubImage", CopyTexSubImage},
    {"DrawPixels", DrawPixels},
    {"Map", Map},
    {"PolygonStipple", PolygonStipple},
    {"ReadPixels", ReadPixels},
    {"TexImage", TexImage},
    {"TexSubImage", TexSubImage},
};
static_assert(std::size(kImageFunctions) == 9);

}  // namespace

GlFunctionList ImageFunctions() { return FunctionsOfRows<kImageFunctions, RunDataFunction>(); }
