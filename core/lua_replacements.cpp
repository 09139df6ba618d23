#include "core/lua_replacements.h"

#include <cmath>
#include <cstdint>
#include <lua.hpp>

#include "core/random_generator.h"
#include "vorl/log.h"

static const char kLogModule[] = "core";

// Lua errors unwind through these functions, so they hold no C++ objects.
int LuaPrint(lua_State* L) {
  const int count = lua_gettop(L);
  lua_getglobal(L, "tostring");
  const int tostring_index = count + 1;
  luaL_Buffer text;
  luaL_buffinit(L, &text);
  for (int i = 1; i <= count; ++i) {
    if (i > 1) luaL_addchar(&text, '\t');
    lua_pushvalue(L, tostring_index);
    lua_pushvalue(L, i);
    lua_call(L, 1, 1);
    const char* piece = lua_tostring(L, -1);
    if (piece == nullptr) return luaL_error(L, "'tostring' must return a string to 'print'");
    // Only the text up to the first zero byte is printed.
    lua_pushstring(L, piece);
    lua_remove(L, -2);
    luaL_addvalue(&text);
  }
  luaL_pushresult(&text);
  LOGF("%s", lua_tostring(L, -1));
  return 0;
}

int LuaRandom(lua_State* L) {
  // The draw comes first, so a call with wrong arguments still uses up a value.
  const double r = ProcessRandomGenerator().Draw();
  switch (lua_gettop(L)) {
    case 0:
      lua_pushnumber(L, r);
      break;
    case 1: {
      const int upper = luaL_checkint(L, 1);
      luaL_argcheck(L, upper >= 1, 1, "interval is empty");
      lua_pushnumber(L, std::floor(r * upper) + 1);
      break;
    }
    case 2: {
      const int lower = luaL_checkint(L, 1);
      const int upper = luaL_checkint(L, 2);
      luaL_argcheck(L, lower <= upper, 2, "interval is empty");
      // The interval's width can exceed the int range.
      const double width = static_cast<double>(upper) - lower + 1;
      lua_pushnumber(L, std::floor(r * width) + lower);
      break;
    }
    default:
      return luaL_error(L, "wrong number of arguments");
  }
  return 1;
}

int LuaRandomSeed(lua_State* L) {
  const int seed = luaL_checkint(L, 1);
  if (!ProcessRandomGenerator().Seed(static_cast<std::uint32_t>(seed))) {
    return luaL_argerror(L, 1, "seed must not be a multiple of 2147483647");
  }
  return 0;
}

void InstallLuaReplacements(lua_State* L) {
  lua_pushcfunction(L, LuaPrint);
  lua_setglobal(L, "print");
  lua_getglobal(L, "math");
  lua_pushcfunction(L, LuaRandom);
  lua_setfield(L, -2, "random");
  lua_pushcfunction(L, LuaRandomSeed);
  lua_setfield(L, -2, "randomseed");
  lua_pop(L, 1);
}
