// State queries: OpenGL state back to the scripts as numbers, tables of
// numbers, names or bit strings. Each query writes into a buffer large enough
// for anything OpenGL may write for the names given, then returns the count
// of values the query's table names.
#include <epoxy/gl.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "luagl/client_data_sizes.h"
#include "luagl/gl_data_functions.h"
#include "luagl/gl_enums.h"
#include "luagl/result_tables.h"

namespace {

// The most values one query below writes, except the lists whose length is
// a state of its own.
constexpr std::size_t kQueryValues = 16;

struct ValueCount {
  GLenum pname;
  int count;
};

template <std::size_t n>
int CountOf(const ValueCount (&rows)[n], GLenum pname, int other) {
  for (const ValueCount& row : rows) {
    if (row.pname == pname) return row.count;
  }
  return other;
}

// Values of the states that Get, GetArray and GetConst return; 1 for any
// other name.
constexpr ValueCount kStateValues[] = {
    {GL_MODELVIEW_MATRIX, 16},
    {GL_PROJECTION_MATRIX, 16},
    {GL_TEXTURE_MATRIX, 16},
    {GL_CURRENT_COLOR, 4},
    {GL_CURRENT_TEXTURE_COORDS, 4},
    {GL_CURRENT_RASTER_COLOR, 4},
    {GL_CURRENT_RASTER_TEXTURE_COORDS, 4},
    {GL_CURRENT_RASTER_POSITION, 4},
    {GL_LIGHT_MODEL_AMBIENT, 4},
    {GL_FOG_COLOR, 4},
    {GL_ACCUM_CLEAR_VALUE, 4},
    {GL_VIEWPORT, 4},
    {GL_SCISSOR_BOX, 4},
    {GL_COLOR_CLEAR_VALUE, 4},
    {GL_COLOR_WRITEMASK, 4},
    {GL_MAP2_GRID_DOMAIN, 4},
    {GL_TEXTURE_ENV_COLOR, 4},
    {GL_CURRENT_NORMAL, 3},
    {GL_POINT_SIZE_RANGE, 2},
    {GL_POLYGON_MODE, 2},
    {GL_DEPTH_RANGE, 2},
    {GL_MAX_VIEWPORT_DIMS, 2},
    {GL_MAP1_GRID_DOMAIN, 2},
    {GL_MAP2_GRID_SEGMENTS, 2},
};
static_assert(std::size(kStateValues) == 24);

// States that Get answers as a bit string.
constexpr GLenum kMaskStates[] = {GL_LINE_STIPPLE_PATTERN, GL_STENCIL_VALUE_MASK,
                                  GL_STENCIL_WRITEMASK, GL_INDEX_WRITEMASK};
static_assert(std::size(kMaskStates) == 4);

// States holding a list as long as another state says; a name combined from
// several constants can reach them.
struct ListState {
  GLenum pname;
  GLenum length;
};

constexpr ListState kListStates[] = {
    {GL_COMPRESSED_TEXTURE_FORMATS, GL_NUM_COMPRESSED_TEXTURE_FORMATS},
    {GL_PROGRAM_BINARY_FORMATS, GL_NUM_PROGRAM_BINARY_FORMATS},
    {GL_SHADER_BINARY_FORMATS, GL_NUM_SHADER_BINARY_FORMATS},
};
static_assert(std::size(kListStates) == 3);

constexpr ValueCount kLightValues[] = {
    {GL_AMBIENT, 4}, {GL_DIFFUSE, 4}, {GL_SPECULAR, 4}, {GL_POSITION, 4}, {GL_SPOT_DIRECTION, 3},
};
static_assert(std::size(kLightValues) == 5);

constexpr ValueCount kMaterialValues[] = {
    {GL_AMBIENT, 4}, {GL_DIFFUSE, 4}, {GL_SPECULAR, 4}, {GL_EMISSION, 4}, {GL_COLOR_INDEXES, 3},
};
static_assert(std::size(kMaterialValues) == 5);

// Each pixel map with the state holding its size; any other map is sized by
// the red map's.
struct PixelMapSize {
  GLenum map;
  GLenum size;
};

constexpr PixelMapSize kPixelMapSizes[] = {
    {GL_PIXEL_MAP_I_TO_I, GL_PIXEL_MAP_I_TO_I_SIZE},
    {GL_PIXEL_MAP_S_TO_S, GL_PIXEL_MAP_S_TO_S_SIZE},
    {GL_PIXEL_MAP_I_TO_R, GL_PIXEL_MAP_I_TO_R_SIZE},
    {GL_PIXEL_MAP_I_TO_G, GL_PIXEL_MAP_I_TO_G_SIZE},
    {GL_PIXEL_MAP_I_TO_B, GL_PIXEL_MAP_I_TO_B_SIZE},
    {GL_PIXEL_MAP_I_TO_A, GL_PIXEL_MAP_I_TO_A_SIZE},
    {GL_PIXEL_MAP_R_TO_R, GL_PIXEL_MAP_R_TO_R_SIZE},
    {GL_PIXEL_MAP_G_TO_G, GL_PIXEL_MAP_G_TO_G_SIZE},
    {GL_PIXEL_MAP_B_TO_B, GL_PIXEL_MAP_B_TO_B_SIZE},
    {GL_PIXEL_MAP_A_TO_A, GL_PIXEL_MAP_A_TO_A_SIZE},
};
static_assert(std::size(kPixelMapSizes) == 10);

// Texture targets whose images have three dimensions.
constexpr GLenum kVolumeTargets[] = {GL_TEXTURE_3D, GL_TEXTURE_2D_ARRAY, GL_TEXTURE_CUBE_MAP_ARRAY};
static_assert(std::size(kVolumeTargets) == 3);

GLint IntArgument(lua_State* L, int i) { return TruncateNumber<GLint>(lua_tonumber(L, i)); }

// Tests arguments 1 to `count` for names (argument error), converts them all,
// then raises the name error when one of them is no name of the table.
void ReadNames(lua_State* L, const char* function, int count, GLenum* names) {
  for (int i = 0; i < count; ++i) {
    if (!IsNameArgument(L, i + 1)) RaiseArgumentError(L, function);
  }
  for (int i = 0; i < count; ++i) names[i] = EnumFromArgument(L, i + 1);
  for (int i = 0; i < count; ++i) {
    if (names[i] == ENUM_ERROR) RaiseNameError(L, function);
  }
}

// A buffer for every value OpenGL writes for the state `pname`.
template <typename T>
std::vector<T> StateBuffer(GLenum pname) {
  std::size_t size = kQueryValues;
  for (const ListState& list : kListStates) {
    if (list.pname != pname) continue;
    GLint length = 0;
    glGetIntegerv(list.length, &length);
    size = std::max(size, static_cast<std::size_t>(std::max(length, 0)));
  }
  return std::vector<T>(size);
}

// The state name of argument 1; the name error for a name not in the table.
GLenum StateName(lua_State* L, const char* function) {
  GLenum pname = 0;
  ReadNames(L, function, 1, &pname);
  return pname;
}

int Get(lua_State* L) {
  if (!IsNameArgument(L, 1)) return RaiseArgumentError(L, "Get");
  const GLenum pname = EnumFromArgument(L, 1);
  if (std::find(std::begin(kMaskStates), std::end(kMaskStates), pname) != std::end(kMaskStates)) {
    std::vector<GLint> mask = StateBuffer<GLint>(pname);
    glGetIntegerv(pname, mask.data());
    lua_pushstring(L, BitStringFromMask(static_cast<uint32_t>(mask[0])));
    return 1;
  }
  if (pname == ENUM_ERROR) return RaiseNameError(L, "Get");
  const int count = CountOf(kStateValues, pname, 1);
  std::vector<GLdouble> values = StateBuffer<GLdouble>(pname);
  glGetDoublev(pname, values.data());
  for (int i = 0; i < count; ++i) lua_pushnumber(L, values[i]);
  return count;
}

int GetArray(lua_State* L) {
  const GLenum pname = StateName(L, "GetArray");
  std::vector<GLdouble> values = StateBuffer<GLdouble>(pname);
  glGetDoublev(pname, values.data());
  PushNumberTable(L, values.data(), CountOf(kStateValues, pname, 1));
  return 1;
}

int GetConst(lua_State* L) {
  const GLenum pname = StateName(L, "GetConst");
  const int count = CountOf(kStateValues, pname, 1);
  std::vector<GLint> values = StateBuffer<GLint>(pname);
  glGetIntegerv(pname, values.data());
  for (int i = 0; i < count; ++i) lua_pushstring(L, NameFromEnum(static_cast<GlEnum>(values[i])));
  return count;
}

int GetClipPlane(lua_State* L) {
  const GLenum plane = StateName(L, "GetClipPlane");
  GLdouble equation[4] = {};
  glGetClipPlane(plane, equation);
  PushNumberTable(L, equation, std::size(equation));
  return 1;
}

// A query by two names whose answer is a table of floats, as many as the
// second name asks for.
template <std::size_t n>
int FloatsByTwoNames(lua_State* L, const char* function, void (*query)(GLenum, GLenum, GLfloat*),
                     const ValueCount (&counts)[n]) {
  GLenum names[2];
  ReadNames(L, function, 2, names);
  GLfloat values[kQueryValues] = {};
  query(names[0], names[1], values);
  PushNumberTable(L, values, CountOf(counts, names[1], 1));
  return 1;
}

int GetLight(lua_State* L) {
  return FloatsByTwoNames(
      L, "GetLight", [](GLenum a, GLenum b, GLfloat* v) { glGetLightfv(a, b, v); }, kLightValues);
}

int GetMaterial(lua_State* L) {
  return FloatsByTwoNames(
      L, "GetMaterial", [](GLenum a, GLenum b, GLfloat* v) { glGetMaterialfv(a, b, v); },
      kMaterialValues);
}

// The table holds order x components values whatever the query; the buffer
// also holds the four values of a two-dimensional domain.
int GetMap(lua_State* L) {
  GLenum names[2];
  ReadNames(L, "GetMap", 2, names);
  GLint orders[2] = {1, 1};
  glGetMapiv(names[0], GL_ORDER, orders);
  const std::size_t count = static_cast<std::size_t>(std::max(orders[0], 1)) *
                            static_cast<std::size_t>(std::max(orders[1], 1)) *
                            static_cast<std::size_t>(MapComponents(names[0]));
  std::vector<GLdouble> values(std::max<std::size_t>(count, 4));
  glGetMapdv(names[0], names[1], values.data());
  PushNumberTable(L, values.data(), count);
  return 1;
}

int GetPixelMap(lua_State* L) {
  const GLenum map = StateName(L, "GetPixelMap");
  GLenum size_state = GL_PIXEL_MAP_R_TO_R_SIZE;
  for (const PixelMapSize& row : kPixelMapSizes) {
    if (row.map == map) size_state = row.size;
  }
  GLint size = 0;
  glGetIntegerv(size_state, &size);
  std::vector<GLfloat> values(static_cast<std::size_t>(std::max(size, 0)));
  glGetPixelMapfv(map, values.data());
  PushNumberTable(L, values.data(), values.size());
  return 1;
}

// The table holds 1024 numbers, the pattern's 128 bytes first; OpenGL writes
// the pattern as the pack state places it.
int GetPolygonStipple(lua_State* L) {
  constexpr std::size_t kTableValues = 1024;
  const PixelLayout layout = BitmapLayout(32, 32, QueryPackStorage());
  if (!layout.valid) return RaiseArgumentError(L, "GetPolygonStipple");
  std::vector<GLubyte> pattern(std::max(kTableValues, layout.bytes));
  glGetPolygonStipple(pattern.data());
  PushNumberTable(L, pattern.data(), kTableValues);
  return 1;
}

int GetTexEnv(lua_State* L) {
  const GLenum pname = StateName(L, "GetTexEnv");
  if (pname == GL_TEXTURE_ENV_MODE) {
    GLint mode[kQueryValues] = {};
    glGetTexEnviv(GL_TEXTURE_ENV, pname, mode);
    lua_pushstring(L, NameFromEnum(static_cast<GlEnum>(mode[0])));
  } else if (pname == GL_TEXTURE_ENV_COLOR) {
    GLfloat color[kQueryValues] = {};
    glGetTexEnvfv(GL_TEXTURE_ENV, pname, color);
    PushNumberTable(L, color, 4);
  } else {
    return RaiseNameError(L, "GetTexEnv");
  }
  return 1;
}

int GetTexGen(lua_State* L) {
  GLenum names[2];
  ReadNames(L, "GetTexGen", 2, names);
  if (names[1] == GL_TEXTURE_GEN_MODE) {
    GLint mode[kQueryValues] = {};
    glGetTexGeniv(names[0], names[1], mode);
    lua_pushstring(L, NameFromEnum(static_cast<GlEnum>(mode[0])));
  } else {
    GLdouble plane[kQueryValues] = {};
    glGetTexGendv(names[0], names[1], plane);
    PushNumberTable(L, plane, 4);
  }
  return 1;
}

// The size of the level comes from OpenGL; an unknown target leaves it 0 and
// OpenGL writes nothing.
int GetTexImage(lua_State* L) {
  if (!IsNameArgument(L, 1) || !IsNumberArgument(L, 2) || !IsNameArgument(L, 3)) {
    return RaiseArgumentError(L, "GetTexImage");
  }
  const GLenum target = EnumFromArgument(L, 1);
  const GLenum format = EnumFromArgument(L, 3);
  if (format < GL_RED || format > GL_LUMINANCE_ALPHA) return RaiseNameError(L, "GetTexImage");
  const GLint level = IntArgument(L, 2);
  GLint width = 0;
  GLint height = 0;
  GLint depth = 1;
  glGetTexLevelParameteriv(target, level, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(target, level, GL_TEXTURE_HEIGHT, &height);
  glGetTexLevelParameteriv(target, level, GL_TEXTURE_DEPTH, &depth);
  const bool volume = std::find(std::begin(kVolumeTargets), std::end(kVolumeTargets), target) !=
                      std::end(kVolumeTargets);
  std::vector<float> pixels;
  const bool read = ReadPackedImage(
      width, height, depth, ComponentsOfFormat(format), volume,
      [&](float* buffer) { glGetTexImage(target, level, format, GL_FLOAT, buffer); }, &pixels);
  if (!read) return RaiseArgumentError(L, "GetTexImage");
  PushNumberTable(L, pixels.data(), pixels.size());
  return 1;
}

int GetTexLevelParameter(lua_State* L) {
  if (!IsNameArgument(L, 1) || !IsNumberArgument(L, 2) || !IsNameArgument(L, 3)) {
    return RaiseArgumentError(L, "GetTexLevelParameter");
  }
  GLfloat value[kQueryValues] = {};
  glGetTexLevelParameterfv(EnumFromArgument(L, 1), IntArgument(L, 2), EnumFromArgument(L, 3),
                           value);
  lua_pushnumber(L, value[0]);
  return 1;
}

int GetTexParameter(lua_State* L) {
  if (!IsNameArgument(L, 1) || !IsNameArgument(L, 2)) {
    return RaiseArgumentError(L, "GetTexParameter");
  }
  const GLenum target = EnumFromArgument(L, 1);
  const GLenum pname = EnumFromArgument(L, 2);
  if (pname == GL_TEXTURE_BORDER_COLOR || pname == GL_TEXTURE_PRIORITY) {
    GLfloat values[kQueryValues] = {};
    glGetTexParameterfv(target, pname, values);
    if (pname == GL_TEXTURE_PRIORITY) {
      lua_pushnumber(L, values[0]);
    } else {
      PushNumberTable(L, values, 4);
    }
  } else {
    GLint value[kQueryValues] = {};
    glGetTexParameteriv(target, pname, value);
    lua_pushstring(L, NameFromEnum(static_cast<GlEnum>(value[0])));
  }
  return 1;
}

constexpr DataFunction kQueryFunctions[] = {
    {"Get", Get},
    {"GetArray", GetArray},
    {"GetConst", GetConst},
    {"GetClipPlane", GetClipPlane},
    {"GetLight", GetLight},
    {"GetMap", GetMap},
    {"GetMaterial", GetMaterial},
    {"GetPixelMap", GetPixelMap},
    {"GetPolygonStipple", GetPolygonStipple},
    {"GetTexEnv", GetTexEnv},
    {"GetTexGen", GetTexGen},
    {"GetTexImage", GetTexImage},
    {"GetTexLevelParameter", GetTexLevelParameter},
    {"GetTexParameter", GetTexParameter},
};
static_assert(std::size(kQueryFunctions) == 14);

}  // namespace

GlFunctionList QueryFunctions() { return FunctionsOfRows<kQueryFunctions, RunDataFunction>(); }
