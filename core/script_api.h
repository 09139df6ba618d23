// The names a fresh Lua state gets: the replacements of print, math.random and
// math.randomseed, the free functions and the classes of the game API.
#pragma once

struct lua_State;

void RegisterScriptApi(lua_State* L);
