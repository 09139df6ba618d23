#include "core/stack_trace.h"

#include <lua.hpp>

#include "diag/debug.h"

static const char kLogModule[] = "core";

namespace {

// Levels shown before and after the "..." of a long traceback.
constexpr int kFirstPartLevels = 12;
constexpr int kLastPartLevels = 10;

// Pushes the pieces of one level's entry, as Lua's own traceback writes it.
void PushEntryText(lua_State* L, const lua_Debug& ar) {
  lua_pushfstring(L, "%s:", ar.short_src);
  if (ar.currentline > 0) lua_pushfstring(L, "%d:", ar.currentline);
  if (*ar.namewhat != '\0') {
    lua_pushfstring(L, " in function '%s'", ar.name);
  } else if (*ar.what == 'm') {
    lua_pushliteral(L, " in main chunk");
  } else if (*ar.what == 'C' || *ar.what == 't') {
    lua_pushliteral(L, " ?");
  } else {
    lua_pushfstring(L, " in function <%s:%d>", ar.short_src, ar.linedefined);
  }
}

// Pushes " in frame (<name>)" when the frame's first local is a table with a
// string or numeric `__name`, read through its metatable like any field.
void PushFrameAnnotation(lua_State* L, lua_Debug* ar) {
  if (lua_getlocal(L, ar, 1) == nullptr) return;
  if (lua_istable(L, -1)) {
    lua_getfield(L, -1, "__name");
    if (lua_isstring(L, -1)) {
      lua_pushliteral(L, " in frame (");
      lua_pushvalue(L, -2);
      lua_pushliteral(L, ")");
      lua_concat(L, 3);
      // The annotation goes below the table and the name, which are dropped.
      lua_insert(L, -3);
    }
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
}

}  // namespace

void debugstack_annotated(lua_State* L) {
  const int base = lua_gettop(L);
  lua_pushliteral(L, "stack traceback:");
  int level = 1;
  bool first_part = true;
  lua_Debug ar;
  while (lua_getstack(L, level++, &ar)) {
    if (level > kFirstPartLevels && first_part) {
      if (!lua_getstack(L, level + kLastPartLevels, &ar)) {
        --level;
      } else {
        lua_pushliteral(L, "\n\t...");
        while (lua_getstack(L, level + kLastPartLevels, &ar)) ++level;
      }
      first_part = false;
      continue;
    }
    lua_pushliteral(L, "\n\t");
    lua_getinfo(L, "Snl", &ar);
    PushEntryText(L, ar);
    PushFrameAnnotation(L, &ar);
    lua_concat(L, lua_gettop(L) - base);
  }
  lua_concat(L, lua_gettop(L) - base);
}

void get_stack_entry(lua_State* L, int level) {
  const int base = lua_gettop(L);
  lua_pushliteral(L, "");
  lua_Debug ar;
  CHECK(lua_getstack(L, level, &ar));
  lua_getinfo(L, "Snl", &ar);
  PushEntryText(L, ar);
  lua_concat(L, lua_gettop(L) - base);
}
