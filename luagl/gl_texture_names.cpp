// Texture names and lists of display lists: tables of names to OpenGL and
// new names back.
#include <epoxy/gl.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "luagl/client_data_sizes.h"
#include "luagl/gl_data_functions.h"
#include "luagl/result_tables.h"

namespace {

GLsizei Count(const std::vector<GLuint>& names) { return static_cast<GLsizei>(names.size()); }

int GenTextures(lua_State* L) {
  if (!IsNumberArgument(L, 1)) return RaiseArgumentError(L, "GenTextures");
  const double count = lua_tonumber(L, 1);
  // The test `!(count >= 0)` also rejects NaN, and the upper bound caps the request at
  // kMaxClientBytes of names; a count of 2.7 passes and is truncated to 2 names.
  if (!(count >= 0) || count > static_cast<double>(kMaxClientBytes / sizeof(GLuint))) {
    return RaiseArgumentError(L, "GenTextures");
  }
  std::vector<GLuint> names(static_cast<std::size_t>(count));
  // An empty request still calls glGenTextures with a count of 0 and returns an empty table.
  glGenTextures(Count(names), names.data());
  PushNumberTable(L, names.data(), names.size());
  return 1;
}

int DeleteTextures(lua_State* L) {
  if (!IsTableArgument(L, 1)) return RaiseArgumentError(L, "DeleteTextures");
  const std::vector<GLuint> names = ReadNumberList<GLuint>(L, 1);
  glDeleteTextures(Count(names), names.data());
  return 0;
}

// OpenGL leaves the answers unwritten when every texture is resident, and
// when it refuses a name.
int AreTexturesResident(lua_State* L) {
  if (!IsTableArgument(L, 1)) return RaiseArgumentError(L, "AreTexturesResident");
  const std::vector<GLuint> names = ReadNumberList<GLuint>(L, 1);
  // Starting every answer at GL_FALSE means a call that OpenGL refuses reports every texture as
  // not resident.
  std::vector<GLboolean> resident(names.size(), GL_FALSE);
  if (glAreTexturesResident(Count(names), names.data(), resident.data())) {
    // A true result means OpenGL wrote nothing, so each answer is set to GL_TRUE here instead.
    std::fill(resident.begin(), resident.end(), GL_TRUE);
  }
  PushNumberTable(L, resident.data(), resident.size());
  return 1;
}

int PrioritizeTextures(lua_State* L) {
  if (!IsTableArgument(L, 1) || !IsTableArgument(L, 2)) {
    return RaiseArgumentError(L, "PrioritizeTextures");
  }
  const std::vector<GLuint> names = ReadNumberList<GLuint>(L, 1);
  const std::vector<GLclampf> priorities = ReadNumberList<GLclampf>(L, 2);
  // Names and priorities pair up by position, and only the shorter list's length is used: with 3
  // names and 2 priorities, the third name keeps its priority.
  const std::size_t pairs = std::min(names.size(), priorities.size());
  glPrioritizeTextures(static_cast<GLsizei>(pairs), names.data(), priorities.data());
  return 0;
}

int CallLists(lua_State* L) {
  if (!IsTableArgument(L, 1)) return RaiseArgumentError(L, "CallLists");
  const std::vector<GLfloat> lists = ReadNumberList<GLfloat>(L, 1);
  NoteBegin();  // the lists may begin a primitive
  // The list numbers go to OpenGL as floats with GL_FLOAT, whatever the table held.
  glCallLists(static_cast<GLsizei>(lists.size()), GL_FLOAT, lists.data());
  return 0;
}

constexpr DataFunction kTextureNameFunctions[] = {
    {"AreTexturesResident", AreTexturesResident}, {"CallLists", CallLists},
    {"DeleteTextures", DeleteTextures},           {"GenTextures", GenTextures},
    {"PrioritizeTextures", PrioritizeTextures},
};
static_assert(std::size(kTextureNameFunctions) == 5);

}  // namespace

GlFunctionList TextureNameFunctions() {
  // Each row becomes one gl function named by its `name`, and an allocation failure inside any of
  // them becomes Lua's memory error.
  return FunctionsOfRows<kTextureNameFunctions, RunDataFunction>();
}
