// The host's replacements of Lua's print, math.random and math.randomseed.
#pragma once

struct lua_State;

// print(...): the arguments through the global tostring, joined by tabs, to the log.
int LuaPrint(lua_State* L);
// math.random([m [, n]]) over the process-wide generator.
int LuaRandom(lua_State* L);
// math.randomseed(s): reseeds the process-wide generator.
int LuaRandomSeed(lua_State* L);

// Stores the three replacements as the global print, math.random and
// math.randomseed. The math library must be open.
void InstallLuaReplacements(lua_State* L);
