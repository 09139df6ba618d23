// The gl functions for arrays, images and queries without an OpenGL context:
// the sizes of the client data OpenGL reads and writes, and the argument
// tests that fail before any OpenGL command is called.
#include <gtest/gtest.h>

#include <climits>
#include <lua.hpp>
#include <string>
#include <vector>

#include "luagl/client_data_sizes.h"
#include "luagl/luagl.h"
#include "tests/unit/gl_module_test_state.h"

namespace {

// Builds a PixelStorage from the alignment and the row length, skipped pixels and skipped rows,
// which default to 0; the volume test sets image_height and skip_images itself after the call.
PixelStorage Storage(GLint alignment, GLint row_length = 0, GLint skip_pixels = 0,
                     GLint skip_rows = 0) {
  PixelStorage storage;
  storage.alignment = alignment;
  storage.row_length = row_length;
  storage.skip_pixels = skip_pixels;
  storage.skip_rows = skip_rows;
  return storage;
}

// Each case gives the expected byte count and row stride, and the count leaves out the padding
// after the last row. For "rows padded to 8", 3 pixels of 3 floats make 36 bytes, padded to a
// stride of 40, so 40 + 36 = 76. For "row length narrower than the image", the stride is 2 floats
// (8 bytes) but each row reads 16, so 8 * 2 + 16 = 32 and the rows overlap.
TEST(ImageLayout, CountsEveryByteOpenGlTouches) {
  struct Case {
    const char* what;
    GLint width, height, components, component_bytes;
    PixelStorage storage;
    std::size_t bytes, row_stride;
  };
  // With skipped pixels and rows, the data starts at 2 * 8 + 4 = 20 bytes, so the count is 20 + 8
  // + 8 = 36. With no width both numbers are 0, but with no height the stride of 5 RGBA floats,
  // 80, is still reported.
  const Case cases[] = {
      {"2x2 RGBA floats", 2, 2, 4, 4, Storage(4), 64, 32},
      {"rows padded to 8", 3, 2, 3, 4, Storage(8), 76, 40},
      {"byte rows padded to 4", 3, 2, 1, 1, Storage(4), 7, 4},
      {"float rows already aligned", 3, 2, 1, 4, Storage(4), 24, 12},
      {"row length wider than the image", 2, 2, 4, 4, Storage(4, 5), 112, 80},
      {"row length narrower than the image", 4, 3, 1, 4, Storage(1, 2), 32, 8},
      {"skipped pixels and rows", 2, 2, 1, 4, Storage(4, 0, 1, 2), 36, 8},
      {"one-dimensional with skipped rows", 3, 1, 1, 4, Storage(4, 0, 0, 2), 36, 12},
      {"no width reads nothing", 0, 5, 4, 4, Storage(4, 0, 3, 3), 0, 0},
      {"no height reads nothing", 5, 0, 4, 4, Storage(8), 0, 80},
  };
  // The what text is streamed into each expectation so that a failure names its case.
  for (const Case& c : cases) {
    const PixelLayout layout =
        ImageLayout(c.width, c.height, 1, c.components, c.component_bytes, c.storage);
    EXPECT_TRUE(layout.valid) << c.what;
    EXPECT_EQ(layout.bytes, c.bytes) << c.what;
    EXPECT_EQ(layout.row_stride, c.row_stride) << c.what;
  }
}

// With image_height 3, the images of the volume lie 3 rows of 8 bytes (24 bytes) apart, even
// though the height given is 2. Skipping one image moves the first byte to 24, and the two images
// then end at 24 + 24 + 8 + 8 = 64.
TEST(ImageLayout, SkipsWholeImagesOfAVolume) {
  PixelStorage storage = Storage(4);
  storage.image_height = 3;
  storage.skip_images = 1;
  const PixelLayout layout = ImageLayout(2, 2, 2, 1, 4, storage);
  ASSERT_TRUE(layout.valid);
  EXPECT_EQ(layout.image_stride, 24u);
  EXPECT_EQ(layout.first, 24u);
  EXPECT_EQ(layout.bytes, 64u);
}

// Every refused case has a negative count, no components, or a span past INT_MAX bytes. For
// example, 65536 * 65536 RGBA floats is 2^36 bytes, and skipping INT_MAX rows of 4 bytes passes
// INT_MAX even for one pixel.
TEST(ImageLayout, RefusesNegativeAndAbsurdSizes) {
  EXPECT_FALSE(ImageLayout(-1, 2, 1, 4, 4, Storage(4)).valid);
  EXPECT_FALSE(ImageLayout(2, -1, 1, 4, 4, Storage(4)).valid);
  EXPECT_FALSE(ImageLayout(2, 2, 1, 0, 4, Storage(4)).valid);
  EXPECT_FALSE(ImageLayout(2, 2, 1, 4, 4, Storage(4, -1)).valid);
  EXPECT_FALSE(ImageLayout(65536, 65536, 1, 4, 4, Storage(4)).valid);
  EXPECT_FALSE(
      ImageLayout(INT_MAX, INT_MAX, INT_MAX, 4, 4, Storage(8, INT_MAX, INT_MAX, INT_MAX)).valid);
  EXPECT_FALSE(ImageLayout(1, 1, 1, 1, 4, Storage(4, 0, 0, INT_MAX)).valid);
  // The largest transfer still allowed.
  EXPECT_TRUE(ImageLayout(INT_MAX, 1, 1, 1, 1, Storage(1)).valid);
}

// Bitmaps take one bit a pixel, and the cases follow from rows of whole bytes padded to the
// alignment, with no padding after the last row. An 8x8 bitmap at alignment 4 is 7 strides of 4
// plus 1 byte, 29. Skipping 7 bits before a 10-bit row needs 17 bits, so 3 bytes. A row length of
// 17 bits makes a 3-byte stride, so 3 + 1 = 4.
TEST(BitmapLayout, PadsRowsOfBitsToTheAlignment) {
  struct Case {
    const char* what;
    GLint width, height;
    PixelStorage storage;
    std::size_t bytes;
  };
  const Case cases[] = {
      {"the polygon stipple", 32, 32, Storage(4), 128},
      {"8x8, rows of 4 bytes", 8, 8, Storage(4), 29},
      {"8x8 packed", 8, 8, Storage(1), 8},
      {"9 wide takes 2 bytes a row", 9, 2, Storage(1), 4},
      {"skipped bits reach into a third byte", 10, 1, Storage(1, 0, 7), 3},
      {"row length in bits", 8, 2, Storage(1, 17), 4},
      {"empty", 0, 8, Storage(4), 0},
  };
  for (const Case& c : cases) {
    const PixelLayout layout = BitmapLayout(c.width, c.height, c.storage);
    EXPECT_TRUE(layout.valid) << c.what;
    EXPECT_EQ(layout.bytes, c.bytes) << c.what;
  }
  // A negative width is refused here as it is by ImageLayout.
  EXPECT_FALSE(BitmapLayout(-8, 8, Storage(4)).valid);
}

TEST(GatherPixels, DropsThePaddingBetweenRows) {
  // Two rows of 3 single floats with alignment 8 start 16 bytes apart, after
  // one skipped row.
  const PixelLayout layout = ImageLayout(3, 2, 1, 1, 4, Storage(8, 0, 0, 1));
  ASSERT_TRUE(layout.valid);
  ASSERT_EQ(layout.bytes, 44u);
  // The 11 floats (44 bytes) hold the skipped row at indices 0 to 3, the first row at 4 to 6, its
  // padding at 7 and the last row at 8 to 10. Every 9 is a value GatherPixels must leave out.
  const std::vector<float> buffer = {9, 9, 9, 9, 1, 2, 3, 9, 4, 5, 6};
  EXPECT_EQ(GatherPixels(buffer, layout, 3, 2, 1, 1), (std::vector<float>{1, 2, 3, 4, 5, 6}));
  // With the first count 0 in place of 3, nothing is gathered.
  EXPECT_TRUE(GatherPixels(buffer, layout, 0, 2, 1, 1).empty());
}

// ComponentsOfFormat gives 0 for a name that is no pixel format, such as a primitive.
TEST(PixelFormats, GiveTheirComponents) {
  EXPECT_EQ(ComponentsOfFormat(GL_RGB), 3);
  EXPECT_EQ(ComponentsOfFormat(GL_BGRA), 4);
  EXPECT_EQ(ComponentsOfFormat(GL_LUMINANCE_ALPHA), 2);
  EXPECT_EQ(ComponentsOfFormat(GL_ALPHA), 1);
  EXPECT_EQ(ComponentsOfFormat(GL_TRIANGLES), 0);
  // An unknown format may still be one OpenGL takes: assume the most.
  EXPECT_EQ(MostComponentsOfFormat(GL_TRIANGLES), 4);
  EXPECT_EQ(MostComponentsOfFormat(GL_RED), 1);
}

// The arguments are the bytes at hand, the size of one element and the stride, with 0 stride read
// as packed: 47 bytes hold one 24-byte element and 23 bytes hold none.
TEST(ClientArrayElements, CountsWholeElementsOnly) {
  EXPECT_EQ(ClientArrayElements(48, 24, 0), 2u);
  EXPECT_EQ(ClientArrayElements(47, 24, 0), 1u);
  EXPECT_EQ(ClientArrayElements(23, 24, 0), 0u);
  EXPECT_EQ(ClientArrayElements(0, 8, 0), 0u);
  // With a stride the last element needs only its own bytes.
  EXPECT_EQ(ClientArrayElements(80, 24, 32), 2u);
  // With stride 32, n elements need (n - 1) * 32 + 24 bytes. Three elements need 88, so 80 bytes
  // hold 2 and 88 bytes hold 3.
  EXPECT_EQ(ClientArrayElements(88, 24, 32), 3u);
}

// Runs each test on a fresh Lua state that has the gl module and its shader functions opened.
class LuaglArraysTest : public GlModuleTestState {};

// These are the 38 functions for arrays, images and queries; with the 100 names in
// kModuleFunctions in luagl_test.cpp they make the 138 counted there.
TEST_F(LuaglArraysTest, RegistersTheFamilies) {
  const char* names[] = {"AreTexturesResident",
                         "Bitmap",
                         "CallLists",
                         "ColorPointer",
                         "CopyTexImage",
                         "CopyTexSubImage",
                         "DeleteTextures",
                         "DrawElements",
                         "DrawPixels",
                         "EdgeFlagPointer",
                         "FeedbackBuffer",
                         "GenTextures",
                         "Get",
                         "GetArray",
                         "GetConst",
                         "GetClipPlane",
                         "GetLight",
                         "GetMap",
                         "GetMaterial",
                         "GetPixelMap",
                         "GetPointer",
                         "GetPolygonStipple",
                         "GetTexEnv",
                         "GetTexGen",
                         "GetTexImage",
                         "GetTexLevelParameter",
                         "GetTexParameter",
                         "IndexPointer",
                         "Map",
                         "NormalPointer",
                         "PolygonStipple",
                         "PrioritizeTextures",
                         "ReadPixels",
                         "SelectBuffer",
                         "TexCoordPointer",
                         "TexImage",
                         "TexSubImage",
                         "VertexPointer"};
  // Holds the list to exactly 38 names, so adding or dropping a name fails here.
  ASSERT_EQ(std::size(names), 38u);
  for (const char* name : names) {
    // Each name is checked by a Lua assert, so ErrorOf returns the assert's message when the field
    // is missing or is not a function.
    EXPECT_EQ(ErrorOf(std::string("assert(type(gl.") + name + ") == 'function')"), "") << name;
  }
}

// Every case fails its tests before OpenGL is called: without a context, a
// call would not come back.
TEST_F(LuaglArraysTest, RaisesTheTextsBeforeCallingOpenGl) {
  // name_error marks the cases expected to raise "incorrect string argument", mostly names the
  // function does not accept, such as 'NOPE'.
  struct Case {
    const char* call;
    const char* function;
    bool name_error;
  };
  // The calls have too few arguments, values of the wrong type, counts that are negative or huge
  // (-1, 1e12), or names not in the constant table. The lower-case 'triangles' is an unknown name
  // because names are matched exactly.
  const Case cases[] = {
      {"gl.VertexPointer(5)", "VertexPointer", false},
      {"gl.VertexPointer({1, 2, 3})", "VertexPointer", false},
      {"gl.VertexPointer({{1, 2}, 3})", "VertexPointer", false},
      {"gl.ColorPointer({1, 2, 3}, -1)", "ColorPointer", false},
      {"gl.TexCoordPointer({})", "TexCoordPointer", false},
      {"gl.NormalPointer('x')", "NormalPointer", false},
      {"gl.IndexPointer(nil)", "IndexPointer", false},
      {"gl.EdgeFlagPointer(true)", "EdgeFlagPointer", false},
      {"gl.DrawElements('TRIANGLES', 5)", "DrawElements", false},
      {"gl.DrawElements({}, {0})", "DrawElements", false},
      {"gl.DrawElements('triangles', {0})", "DrawElements", true},
      {"gl.GetPointer('VERTEX_ARRAY_POINTER')", "GetPointer", false},
      {"gl.GetPointer('VERTEX_ARRAY_POINTERS', 1)", "GetPointer", true},
      {"gl.GetPointer('VERTEX_ARRAY_POINTER', -1)", "GetPointer", false},
      {"gl.TexImage(0, 4, 'RGBA', 5)", "TexImage", false},
      {"gl.TexImage(0, 'four', 'RGBA', {})", "TexImage", false},
      {"gl.TexImage(0, 4, 'NOPE', {})", "TexImage", true},
      {"gl.TexImage(0, 0, 'RGBA', {1, 2, 3, 4})", "TexImage", false},
      {"gl.TexImage(0, -4, 'RGBA', {{1, 2, 3, 4}})", "TexImage", false},
      {"gl.TexSubImage(0, 'RGBA', {}, 'x')", "TexSubImage", false},
      {"gl.TexSubImage(0, 'NOPE', {}, 0)", "TexSubImage", true},
      {"gl.DrawPixels(1, 1, 'RGBA', 7)", "DrawPixels", false},
      {"gl.DrawPixels(1, 1, 'NOPE', {})", "DrawPixels", true},
      {"gl.ReadPixels(0, 0, 1, 1, 'RGBA')", "ReadPixels", false},
      {"gl.ReadPixels(0, 0, 1, 1, 'NOPE', {})", "ReadPixels", true},
      {"gl.Bitmap(0, 0, 0, 0, {1, 2})", "Bitmap", false},
      {"gl.Bitmap(0, 0, 0, {{1}})", "Bitmap", false},
      {"gl.PolygonStipple(('x'):rep(128))", "PolygonStipple", false},
      {"local t = {} for i = 1, 128 do t[i] = 255 end gl.PolygonStipple(t)", "PolygonStipple",
       false},
      {"local t = {} for i = 1, 31 do t[i] = {1, 2, 3, 4} end gl.PolygonStipple(t)",
       "PolygonStipple", false},
      {"local t = {} for i = 1, 3 do t[i] = {} for j = 1, 32 do t[i][j] = 1 end end "
       "gl.PolygonStipple(t)",
       "PolygonStipple", false},
      {"gl.CopyTexImage(0, 'RGBA', 0, 0, 0)", "CopyTexImage", false},
      {"gl.CopyTexImage(0, 'NOPE', 0, 0, 0, 1)", "CopyTexImage", true},
      {"gl.CopyTexSubImage(0, 0, 0, 0)", "CopyTexSubImage", false},
      {"gl.CopyTexSubImage(0, 0, 0, 0, 1, 'x')", "CopyTexSubImage", false},
      {"gl.Map('MAP1_VERTEX_3', 0, 1)", "Map", false},
      {"gl.Map('MAP1_VERTEX_3', 0, 1, 5)", "Map", false},
      {"gl.Map('NOPE', 0, 1, {})", "Map", true},
      {"gl.Map('MAP2_VERTEX_3', 0, 1, 0, 'x', {})", "Map", false},
      {"gl.Get({})", "Get", false},
      {"gl.Get('NOPE')", "Get", true},
      {"gl.GetArray('NOPE')", "GetArray", true},
      {"gl.GetConst('NOPE')", "GetConst", true},
      {"gl.GetClipPlane()", "GetClipPlane", false},
      {"gl.GetLight('LIGHT0', 'NOPE')", "GetLight", true},
      {"gl.GetMaterial('FRONT')", "GetMaterial", false},
      {"gl.GetMap('MAP1_VERTEX_3')", "GetMap", false},
      {"gl.GetPixelMap('NOPE')", "GetPixelMap", true},
      {"gl.GetTexEnv('TEXTURE_ENV')", "GetTexEnv", true},
      {"gl.GetTexEnv({})", "GetTexEnv", false},
      {"gl.GetTexGen('S', 'NOPE')", "GetTexGen", true},
      {"gl.GetTexImage('TEXTURE_2D', 0, 'RGBA8')", "GetTexImage", true},
      {"gl.GetTexImage('TEXTURE_2D', 0, 'DEPTH_COMPONENT')", "GetTexImage", true},
      {"gl.GetTexImage('TEXTURE_2D', 'x', 'RGBA')", "GetTexImage", false},
      {"gl.GetTexLevelParameter('TEXTURE_2D', 'x', 'TEXTURE_WIDTH')", "GetTexLevelParameter",
       false},
      {"gl.GetTexParameter('TEXTURE_2D')", "GetTexParameter", false},
      {"gl.GenTextures(-1)", "GenTextures", false},
      {"gl.GenTextures(1e12)", "GenTextures", false},
      {"gl.DeleteTextures(1)", "DeleteTextures", false},
      {"gl.AreTexturesResident('x')", "AreTexturesResident", false},
      {"gl.PrioritizeTextures({}, 1)", "PrioritizeTextures", false},
      {"gl.CallLists(1)", "CallLists", false},
      {"gl.SelectBuffer('x')", "SelectBuffer", false},
      {"gl.SelectBuffer(-1)", "SelectBuffer", false},
      {"gl.SelectBuffer(1e12)", "SelectBuffer", false},
      {"gl.FeedbackBuffer(10)", "FeedbackBuffer", false},
      {"gl.FeedbackBuffer(-1, '3D')", "FeedbackBuffer", false},
      {"gl.FeedbackBuffer(10, 'NOPE')", "FeedbackBuffer", true},
  };
  // Builds the exact message. For example, name_error true for DrawElements gives "incorrect
  // string argument to function 'gl.DrawElements'".
  for (const Case& c : cases) {
    const std::string expected =
        std::string(c.name_error ? "incorrect string argument" : "incorrect argument") +
        " to function 'gl." + c.function + "'";
    EXPECT_EQ(ErrorOf(c.call), expected) << c.call;
  }
}

}  // namespace
