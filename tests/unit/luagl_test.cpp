// The gl module without an OpenGL context: the constant table and its maps,
// the name, mask and table conversions, the registration, and the argument
// tests that fail (or do nothing) before any OpenGL command is called.
#include "luagl/luagl.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <lua.hpp>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "luagl/gl_arguments.h"
#include "luagl/gl_constants.h"
#include "luagl/gl_enums.h"
#include "luagl/lua_tables.h"
#include "tests/unit/gl_module_test_state.h"

namespace {

// Adds Push to the shared state. Push prepends "return " so that the expression's value is the
// chunk's single result, and it asserts that loading and running both succeed.
class LuaglTest : public GlModuleTestState {
 protected:
  // Leaves the value of the Lua expression `expression` on the stack.
  void Push(const std::string& expression) {
    ASSERT_EQ(luaL_loadstring(L, ("return " + expression).c_str()), 0);
    ASSERT_EQ(lua_pcall(L, 0, 1, 0), 0);
  }
};

// Walks gl_str up to its terminating row, whose str is null, counting rows, distinct names and
// names per value. 582 rows with 582 names show that no name repeats, while 531 values, 40 of them
// shared, mean that 51 rows reuse a value.
TEST(GlConstantTable, HoldsFourRunsOfUniqueNames) {
  std::set<std::string> names;
  std::map<uint32_t, int> names_per_value;
  std::size_t rows = 0;
  for (; gl_str[rows].str != nullptr; ++rows) {
    names.insert(gl_str[rows].str);
    ++names_per_value[gl_str[rows].value];
  }
  EXPECT_EQ(rows, 582u);
  EXPECT_EQ(names.size(), 582u);
  EXPECT_EQ(names_per_value.size(), 531u);
  int shared = 0;
  // Adds 1 for each value carried by more than one name.
  for (const auto& [value, count] : names_per_value) shared += count > 1;
  EXPECT_EQ(shared, 40);

  // The first and last row of each run, by position from 0.
  const std::vector<std::pair<std::size_t, GlConstant>> boundaries = {
      {0, {"TRUE", 1}},
      {1, {"FALSE", 0}},
      {2, {"VERSION_1_1", 1}},
      {3, {"ACCUM", 0x100}},
      {8, {"NEVER", 0x200}},
      {504, {"T4F_C4F_N3F_V4F", 0x2A2D}},
      {505, {"EXT_vertex_array", 1}},
      {550, {"FOG_SPECULAR_TEXTURE_WIN", 0x80EC}},
      {551, {"CURRENT_BIT", 0x1}},
      {571, {"ALL_ATTRIB_BITS", 0xFFFFF}},
      {574, {"CLIENT_ALL_ATTRIB_BITS", 0xFFFFFFFF}},
      {575, {"VERTEX_SHADER", 0x8B31}},
      {581, {"VALIDATE_STATUS", 0x8B83}},
  };
  // Checks each listed row by position, both its text and its value, so a row moved within the
  // table fails here.
  for (const auto& [row, expected] : boundaries) {
    EXPECT_STREQ(gl_str[row].str, expected.str) << "row " << row;
    EXPECT_EQ(gl_str[row].value, expected.value) << "row " << row;
  }
}

// The name map has one entry per row and the value map one per distinct value, matching the counts
// of the table test.
TEST_F(LuaglTest, NamesConvertBothWays) {
  EXPECT_EQ(luagl_string_to_enum.size(), 582u);
  EXPECT_EQ(enum_names_by_value.size(), 531u);
  const std::map<uint32_t, std::string> first_names = {
      {0x0, "FALSE"},
      {0x1, "TRUE"},
      {0x2, "LINE_LOOP"},
      {0x4, "TRIANGLES"},
      {0x100, "ACCUM"},
      {0x400, "FRONT_LEFT"},
      {0x1003, "TEXTURE_COMPONENTS"},
      {0x4000, "LIGHT0"},
      {0x8074, "VERTEX_ARRAY"},
      {0x0500, "INVALID_ENUM"},
      {0x8B30, "FRAGMENT_SHADER"},
      {0xFFFFFFFF, "CLIENT_ALL_ATTRIB_BITS"},
      {0x345, "ENUM_ERROR"},
      {ENUM_ERROR, "ENUM_ERROR"},
  };
  // For a shared value, NameFromEnum gives the name of the earliest row: 1 gives TRUE from row 0,
  // not VERSION_1_1 or CURRENT_BIT. A value with no row, such as 0x345, and ENUM_ERROR itself both
  // give "ENUM_ERROR".
  for (const auto& [value, name] : first_names) EXPECT_EQ(NameFromEnum(value), name) << value;

  // ENUM_ERROR is 0xFFFFFFFE, the value every failed lookup below returns.
  EXPECT_EQ(ENUM_ERROR, 4294967294u);
  const std::map<std::string, uint32_t> values = {
      {"2_BYTES", 0x1407},
      {"4D_COLOR_TEXTURE", 0x604},
      {"NO_ERROR", 0},
      {"DOUBLE", 0x140A},
      {"BGRA_EXT", 0x80E1},
      {"LOGIC_OP", 0x0BF1},
      {"DOUBLE_EXT", ENUM_ERROR},
      {"INFO_LOG_LENGTH", ENUM_ERROR},
  };
  // Names absent from the table, such as DOUBLE_EXT and INFO_LOG_LENGTH, give ENUM_ERROR, and a
  // name may begin with a digit.
  for (const auto& [name, value] : values) {
    EXPECT_EQ(EnumFromName(name.data(), name.size()), value) << name;
  }
  // Only the given length is read: the first 5 characters of "BLENDING" are "BLEND", which is
  // 0x0BE2.
  EXPECT_EQ(EnumFromName("BLENDING", 5), 0x0BE2u);
}

// Found names are remembered by the address of their text; an address that
// holds another text by now, or that shares a slot, is looked up afresh.
TEST(GlEnums, NamesAtTheSameAddressAreLookedUpAfresh) {
  // Builds the maps here because this plain test has no fixture that opens the module.
  BuildEnumMaps();
  // Two texts sit in one buffer, 1024 bytes apart, and each is looked up twice so that the second
  // round can use what the first remembered.
  char text[2048] = "BLEND";
  char* other = text + 1024;
  std::strcpy(other, "LOGIC_OP");
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(EnumFromName(text, 5), 0x0BE2u);
    EXPECT_EQ(EnumFromName(other, 8), 0x0BF1u);
  }
  // A shorter length at a remembered address is a different name, and "BLE" is none.
  EXPECT_EQ(EnumFromName(text, 3), ENUM_ERROR);
  // The same address now holds another text, which must be found for itself and not as BLEND.
  std::strcpy(text, "LOGIC_OP");
  EXPECT_EQ(EnumFromName(text, 8), 0x0BF1u);
  // Same address and same length as the remembered BLEND, but one character differs, so nothing is
  // found.
  std::strcpy(text, "BLENX");
  EXPECT_EQ(EnumFromName(text, 5), ENUM_ERROR);
  // A zero length or a null pointer finds nothing.
  EXPECT_EQ(EnumFromName(text, 0), ENUM_ERROR);
  EXPECT_EQ(EnumFromName(nullptr, 0), ENUM_ERROR);
}

// EnumFromArgument splits a string at commas and ORs together the values of the pieces it finds.
// For example, COLOR_BUFFER_BIT and DEPTH_BUFFER_BIT give 0x4000 | 0x100 = 0x4100. Pieces that are
// no name are dropped, and lower case or an empty string finds nothing.
TEST_F(LuaglTest, ArgumentNamesJoinedByCommas) {
  const struct {
    const char* text;
    uint32_t value;
  } cases[] = {
      {"BLEND", 0x0BE2},
      {"blend", ENUM_ERROR},
      {"", ENUM_ERROR},
      {"2D", 0x600},
      {"COLOR_BUFFER_BIT,DEPTH_BUFFER_BIT", 0x4100},
      {"CURRENT_BIT,POINT_BIT,LINE_BIT", 0x7},
      // Spaces are part of the piece, which then is no name and is dropped.
      {"COLOR_BUFFER_BIT, DEPTH_BUFFER_BIT", 0x4000},
      {" BLEND", ENUM_ERROR},
      {"TEXTURE_2D,", 0x0DE1},
      {",TEXTURE_2D", 0x0DE1},
      // After a comma the next character is never a separator: ",DEPTH..."
      // is looked up whole.
      {"COLOR_BUFFER_BIT,,DEPTH_BUFFER_BIT", 0x4000},
      {",", ENUM_ERROR},
      {",,", ENUM_ERROR},
      {"NOPE,DEPTH_BUFFER_BIT", 0x100},
      {"DEPTH_BUFFER_BIT,NOPE", 0x100},
      // A found last piece counts even with the value 0; earlier pieces
      // adding up to 0 count as nothing found.
      {"NOPE,NONE", 0},
      {"NONE,NOPE", ENUM_ERROR},
  };
  for (const auto& c : cases) {
    lua_pushstring(L, c.text);
    EXPECT_EQ(EnumFromArgument(L, -1), c.value) << '"' << c.text << '"';
    lua_pop(L, 1);
  }
  // A number is never taken as a value, not even 0x0BE2, which is BLEND. The test also expects the
  // number on the stack to have become a string afterwards.
  lua_pushnumber(L, 0x0BE2);
  EXPECT_EQ(EnumFromArgument(L, -1), ENUM_ERROR);
  EXPECT_STREQ(lua_typename(L, lua_type(L, -1)), "string");
  lua_pop(L, 1);
}

// MaskFromBitString reads the given length rather than stopping at a NUL, so an embedded NUL
// counts as a character. "11110000" gives 240 and "101" gives 5. Only 32 bits fit: 33 ones give
// 0xFFFFFFFF, and a 1 followed by 32 zeros gives 0.
TEST(GlMasks, BitStringsToMasksAndBack) {
  const struct {
    std::string bits;
    uint32_t mask;
  } cases[] = {
      {"11110000", 240},
      {"101", 5},
      {"1x1", 6},
      {"x11", 6},  // the length counts every character
      {"", 0},
      {"0000000000000001", 1},
      {std::string(33, '1'), 0xFFFFFFFF},  // the digit for bit 32 has no place
      {"1" + std::string(32, '0'), 0},
      {std::string("1\0"
                   "1",
                   3),
       6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MaskFromBitString(c.bits.data(), c.bits.size()), c.mask) << c.bits;
  }
  // BitStringFromMask writes 16 digits, highest first, so 0x1FFFF keeps only its low 16 bits, all
  // of them ones.
  EXPECT_STREQ(BitStringFromMask(0xF0), "0000000011110000");
  EXPECT_STREQ(BitStringFromMask(0x1FFFF), "1111111111111111");
  EXPECT_STREQ(BitStringFromMask(0x8001), "1000000000000001");
}

TEST_F(LuaglTest, ListsReadRawWithHolesAsZero) {
  // The __index metamethod would give 9 for any missing key, so a 0 for the nil hole shows the
  // reads are raw. The string '2' converts to 2, while 'x' and a table give 0.
  Push("setmetatable({1.5, '2', 'x', {}, nil, 6}, {__index = function() return 9 end})");
  const int top = lua_gettop(L);
  const std::vector<double> values = ReadNumberList<double>(L, -1);
  // The stack is left as it was found.
  EXPECT_EQ(lua_gettop(L), top);
  // The length is compared with lua_objlen rather than a fixed 6, since a table with a nil hole
  // may report either border.
  ASSERT_EQ(values.size(), lua_objlen(L, -1));
  const double expected[] = {1.5, 2, 0, 0, 0, 6};
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], expected[i]) << i;

  Push("{true, false, 0, 'no'}");
  // TruthElement follows Lua truth, where only false and nil are false, so false gives 0 and the
  // number 0 and the string 'no' give 1.
  const std::vector<unsigned char> flags =
      ReadNumberList<unsigned char, TruthElement<unsigned char>>(L, -1);
  EXPECT_EQ(flags, (std::vector<unsigned char>{1, 0, 1, 1}));

  Push("{}");
  // An empty table gives an empty vector.
  EXPECT_TRUE(ReadNumberList<float>(L, -1).empty());
}

// Doubles are truncated toward zero and clamped to the target type. 2.9 gives 2 and -2.9 gives -2;
// 1e20 and infinity give the type's maximum; NaN gives 0; negatives give 0 for unsigned types.
TEST_F(LuaglTest, NumbersNarrowWithoutUndefinedCasts) {
  Push("{2.9, -2.9, 1e20, -1e20, 0/0, 1/0, -1/0}");
  EXPECT_EQ(ReadNumberList<int32_t>(L, -1),
            (std::vector<int32_t>{2, -2, INT_MAX, INT_MIN, 0, INT_MAX, INT_MIN}));
  EXPECT_EQ(ReadNumberList<uint32_t>(L, -1),
            (std::vector<uint32_t>{2, 0, UINT_MAX, 0, 0, UINT_MAX, 0}));
  EXPECT_EQ(ReadNumberList<unsigned char>(L, -1),
            (std::vector<unsigned char>{2, 0, 255, 0, 0, 255, 0}));
  // Floats are not clamped: values beyond float range become infinities of the same sign.
  Push("{1e300, -1e300, 0.5}");
  const std::vector<float> floats = ReadNumberList<float>(L, -1);
  EXPECT_TRUE(std::isinf(floats[0]) && floats[0] > 0);
  EXPECT_TRUE(std::isinf(floats[1]) && floats[1] < 0);
  EXPECT_EQ(floats[2], 0.5f);
}

TEST_F(LuaglTest, GridsTakeTheFirstRowsLength) {
  // The first row sets cols to 2. The row {3, 4, 5} is cut to 3, 4 and {6} is padded with 0,
  // giving 3 rows of 2 stored in row order.
  Push("{{1, 2}, {3, 4, 5}, {6}}");
  const int top = lua_gettop(L);
  NumberGrid<double> grid;
  ASSERT_TRUE(ReadNumberGrid(L, -1, &grid));
  EXPECT_EQ(lua_gettop(L), top);
  EXPECT_EQ(grid.rows, 3u);
  EXPECT_EQ(grid.cols, 2u);
  EXPECT_EQ(grid.values, (std::vector<double>{1, 2, 3, 4, 6, 0}));

  // A flat list, an empty table, or any row that is not a table is refused, and the stack is still
  // unchanged.
  for (const char* not_grid : {"{1, 2}", "{}", "{{1}, 2}", "{{1}, {2}, 'x'}"}) {
    Push(not_grid);
    const int before = lua_gettop(L);
    NumberGrid<unsigned char> bytes;
    EXPECT_FALSE(ReadNumberGrid(L, -1, &bytes)) << not_grid;
    EXPECT_EQ(lua_gettop(L), before) << not_grid;
  }
}

// SetTableNumber stores into the table on top of the stack through its metamethods. The __newindex
// here multiplies by 10, so 2.5 stored at key 1 reads back raw as 25.
TEST_F(LuaglTest, SetTableNumberHonoursMetamethods) {
  Push("setmetatable({}, {__newindex = function(t, k, v) rawset(t, k, v * 10) end})");
  SetTableNumber(L, 1, 2.5);
  SetTableNumber(L, 2, 4);
  lua_rawgeti(L, -1, 1);
  EXPECT_EQ(lua_tonumber(L, -1), 25);
  // The first value read now sits on top, so the table is at -2.
  lua_rawgeti(L, -2, 2);
  EXPECT_EQ(lua_tonumber(L, -1), 40);
}

// The functions OpenGlModule registers; the array, image and query functions
// join them later.
constexpr char kModuleFunctions[] =
    "Accum AlphaFunc ArrayElement Begin BindTexture BlendFunc CallList Clear ClearAccum "
    "ClearColor ClearDepth ClearIndex ClearStencil ClipPlane Color ColorMask ColorMaterial "
    "CopyPixels CullFace DeleteLists DepthFunc DepthMask DepthRange Disable DisableClientState "
    "DrawArrays DrawBuffer EdgeFlag Enable EnableClientState End EndList EvalCoord EvalMesh "
    "EvalPoint Finish Flush Fog FrontFace Frustum GenLists GetString Hint Index IndexMask "
    "InitNames IsEnabled IsList IsTexture Light LightModel LineStipple LineWidth ListBase "
    "LoadIdentity LoadMatrix LoadName LogicOp MapGrid Material MatrixMode MultMatrix NewList "
    "Normal Ortho PassThrough PixelMap PixelStore PixelTransfer PixelZoom PointSize PolygonMode "
    "PolygonOffset PopAttrib PopClientAttrib PopMatrix PopName PushAttrib PushClientAttrib "
    "PushMatrix PushName RasterPos ReadBuffer Rect RenderMode Rotate Scale Scissor ShadeModel "
    "StencilFunc StencilMask StencilOp TexCoord TexEnv TexGen TexParameter Translate Vertex "
    "Viewport GetError";

// Each of two fresh states starts with a global gl table that has an entry of its own. The module
// must fill that same table, keep the entry, and reuse the name maps built for the first state.
TEST(GlModule, RegistersIntoTheExistingTableOnEveryState) {
  std::vector<std::string> functions;
  std::istringstream words(kModuleFunctions);
  for (std::string word; words >> word;) functions.push_back(word);
  // kModuleFunctions holds 100 names; with the 38 array, image and query functions they make the
  // 138 counted below.
  ASSERT_EQ(functions.size(), 100u);
  const char* first_name_of_zero = nullptr;

  for (int state = 0; state < 2; ++state) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    ASSERT_EQ(luaL_dostring(L, "gl = {Mine = 1}"), 0);
    EXPECT_EQ(OpenGlModule(L), 1);
    lua_getglobal(L, "gl");
    // OpenGlModule pushed the table it filled, and it must be the very table that the global gl
    // names.
    EXPECT_TRUE(lua_rawequal(L, -1, -2));
    int entries = 0;
    lua_pushnil(L);
    // Counts every key with lua_next, popping each value and keeping the key for the next step.
    while (lua_next(L, -2) != 0) {
      ++entries;
      lua_pop(L, 1);
    }
    EXPECT_EQ(entries, 139);  // the 138 functions and the script's own entry
    for (const std::string& name : functions) {
      lua_getfield(L, -1, name.c_str());
      EXPECT_TRUE(lua_iscfunction(L, -1)) << name;
      lua_pop(L, 1);
    }
    // The shader functions go into the same table, which OpenGlShaderFunctions pushes again.
    EXPECT_EQ(OpenGlShaderFunctions(L), 1);
    EXPECT_TRUE(lua_rawequal(L, -1, -2));
    lua_close(L);
    // The maps are built once per process: the second state finds the same.
    if (state == 0) first_name_of_zero = NameFromEnum(0);
    EXPECT_STREQ(NameFromEnum(0), "FALSE");
    // EXPECT_EQ on two char pointers compares addresses, so the name must come from the same
    // storage, which outlives each closed state.
    EXPECT_EQ(NameFromEnum(0), first_name_of_zero);
    EXPECT_EQ(luagl_string_to_enum.size(), 582u);
  }
}

// Each case fails its argument tests, so no OpenGL command runs (there is no
// context here).
TEST_F(LuaglTest, WrongArgumentsRaiseTheFunctionsText) {
  const auto argument = [](const std::string& f) {
    return "incorrect argument to function 'gl." + f + "'";
  };
  const auto name = [](const std::string& f) {
    return "incorrect string argument to function 'gl." + f + "'";
  };
  // There are two texts: "incorrect argument" for a wrong type or count, and "incorrect string
  // argument" for a name the function refuses. gl.Enable(3042) raises the second text even though
  // 3042 is 0x0BE2 (BLEND), because numbers are never names. Ortho, PointSize and the other
  // numeric functions in that group also raise the second text.
  const struct {
    const char* code;
    std::string error;
  } cases[] = {
      // Numbers, booleans and matrices.
      {"gl.Rotate(1, 2, 3)", argument("Rotate")},
      {"gl.Rotate(1, 2, 3, 'x')", argument("Rotate")},
      {"gl.GenLists({})", argument("GenLists")},
      {"gl.ColorMask(true, true, true, 1)", argument("ColorMask")},
      {"gl.DepthMask(1)", argument("DepthMask")},
      {"gl.LoadMatrix({1, 2, 3})", argument("LoadMatrix")},
      {"gl.MultMatrix(1)", argument("MultMatrix")},
      {"gl.Ortho(1, 2, 3, 4, 5)", name("Ortho")},
      {"gl.PassThrough('x')", name("PassThrough")},
      {"gl.PixelZoom(1)", name("PixelZoom")},
      {"gl.PointSize()", name("PointSize")},
      {"gl.PolygonOffset(1, {})", name("PolygonOffset")},
      // Names: string tests first, then conversions, then numbers where the
      // name is converted early.
      {"gl.Enable('blend')", name("Enable")},
      {"gl.Enable('')", name("Enable")},
      {"gl.Enable(3042)", name("Enable")},
      {"gl.Enable({})", argument("Enable")},
      {"gl.GetString('vendor')", name("GetString")},
      {"gl.BlendFunc('ONE', {})", argument("BlendFunc")},
      {"gl.BlendFunc({}, 'nope')", argument("BlendFunc")},
      {"gl.BlendFunc('ONE', 'nope')", name("BlendFunc")},
      {"gl.StencilOp('KEEP', 'KEEP')", argument("StencilOp")},
      {"gl.Accum('nope', {})", name("Accum")},
      {"gl.Accum('ACCUM', {})", argument("Accum")},
      {"gl.AlphaFunc('nope')", name("AlphaFunc")},
      {"gl.BindTexture('nope', {})", argument("BindTexture")},
      {"gl.BindTexture('nope', 1)", name("BindTexture")},
      {"gl.DrawArrays('TRIANGLES', 0)", argument("DrawArrays")},
      {"gl.NewList('x', 'COMPILE')", argument("NewList")},
      {"gl.NewList(1, 'nope')", name("NewList")},
      {"gl.CopyPixels(0, 0, 1, 1, 'nope')", name("CopyPixels")},
      {"gl.EvalMesh('LINE', 1)", argument("EvalMesh")},
      {"gl.EvalMesh('nope', {}, 1)", name("EvalMesh")},
      {"gl.EvalMesh('LINE', {}, 1, 2, 3, 'x')", argument("EvalMesh")},
      {"gl.EvalMesh('nope', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18)",
       name("EvalMesh")},
      {"gl.StencilFunc('nope', 1, true)", name("StencilFunc")},
      {"gl.StencilFunc('ALWAYS', 1, true)", argument("StencilFunc")},
      // Masks.
      {"gl.StencilMask(true)", argument("StencilMask")},
      {"gl.IndexMask({})", argument("IndexMask")},
      {"gl.LineStipple('x', '1010')", argument("LineStipple")},
      // Parameters.
      {"gl.TexParameter({}, 'TEXTURE_MIN_FILTER', 1)", argument("TexParameter")},
      {"gl.TexParameter('TEXTURE_2D', 'nope', 1)", name("TexParameter")},
      {"gl.TexParameter('TEXTURE_2D', 'TEXTURE_MIN_FILTER', true)", argument("TexParameter")},
      {"gl.TexEnv('nope', 1)", name("TexEnv")},
      {"gl.Fog('FOG_MODE')", argument("Fog")},
      {"gl.TexGen('S', 'TEXTURE_GEN_MODE', true)", argument("TexGen")},
      {"gl.Material('FRONT', 'AMBIENT', 'x')", argument("Material")},
      {"gl.Light('LIGHT0', 'POSITION', 'LINEAR')", argument("Light")},
      {"gl.LightModel('LIGHT_MODEL_AMBIENT', false)", argument("LightModel")},
      {"gl.PixelStore('UNPACK_ALIGNMENT', 'x')", argument("PixelStore")},
      {"gl.PixelTransfer('MAP_COLOR', {})", argument("PixelTransfer")},
      {"gl.PixelMap('PIXEL_MAP_I_TO_I', 1)", argument("PixelMap")},
      {"gl.ClipPlane('CLIP_PLANE0', 1)", argument("ClipPlane")},
      {"gl.ClipPlane('nope', {})", name("ClipPlane")},
      // Vertex data.
      {"gl.Vertex()", argument("Vertex")},
      {"gl.Vertex(1)", argument("Vertex")},
      {"gl.Vertex(1, 2, 3, 4, 'x')", argument("Vertex")},
      {"gl.Color(1, 'x')", argument("Color")},
      {"gl.TexCoord()", argument("TexCoord")},
      {"gl.Normal(1, 2)", argument("Normal")},
      {"gl.Normal({1, 2})", argument("Normal")},
      {"gl.RasterPos(1, {})", argument("RasterPos")},
      {"gl.Index()", argument("Index")},
      {"gl.Index('x')", argument("Index")},
      {"gl.EdgeFlag(1)", argument("EdgeFlag")},
      {"gl.EvalCoord(1, 'x')", argument("EvalCoord")},
      {"gl.EvalPoint({})", argument("EvalPoint")},
      {"gl.Rect(1, 2, 3)", argument("Rect")},
      {"gl.Rect({1, 2}, 3)", argument("Rect")},
      {"gl.MapGrid(1, 2)", argument("MapGrid")},
      {"gl.MapGrid(1, 2, 3, 4, 5, 'x')", argument("MapGrid")},
  };
  // ErrorOf runs each call in a protected call, and the whole message must match.
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.code), c.error) << c.code;
}

// Counts that have no variant pass nothing to OpenGL and raise nothing.
TEST_F(LuaglTest, CountsWithoutVariantDoNothing) {
  // Examples are Vertex with fewer than 2 values, Color with none or 2, and TexCoord with none or
  // 5; no error is expected even though there is no context.
  for (const char* code :
       {"gl.Vertex({})", "gl.Vertex({1})", "gl.Color()", "gl.Color(1, 2)", "gl.Color({1, 2})",
        "gl.TexCoord({})", "gl.TexCoord({1, 2, 3, 4, 5})", "gl.RasterPos(1)", "gl.RasterPos({1})",
        "gl.EvalCoord()", "gl.EvalCoord({})", "gl.Index({})", "gl.EdgeFlag({})",
        "gl.Rect({1}, {2, 3})"}) {
    EXPECT_EQ(ErrorOf(code), "") << code;
  }
}

// A Lua error unwinds the native frames it leaves and runs their destructors,
// so the temporary arrays of a failing call are released.
TEST_F(LuaglTest, ErrorsReleaseTemporaryArrays) {
  // The counter is static so that the captureless lambda, which must convert to a lua_CFunction,
  // can still count destructor calls.
  static int released = 0;
  struct Array {
    std::vector<double> values = std::vector<double>(16);
    ~Array() { ++released; }
  };
  lua_pushcfunction(L, [](lua_State* L) {
    Array array;
    return RaiseArgumentError(L, "Vertex");
  });
  // RaiseArgumentError does not return, so the protected call gets its message, and released equal
  // to 1 shows that Array's destructor ran.
  EXPECT_NE(lua_pcall(L, 0, 0, 0), 0);
  EXPECT_STREQ(lua_tostring(L, -1), "incorrect argument to function 'gl.Vertex'");
  EXPECT_EQ(released, 1);
}

}  // namespace
