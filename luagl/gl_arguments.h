// What every gl function shares: the argument tests and the two error texts.
#pragma once

#include <lua.hpp>

// The argument tests. A number passes IsNumberArgument also as a numeric
// string; a name passes IsNameArgument also as a number (which never matches
// a name); the exact tests want exactly that Lua type.
inline bool IsNumberArgument(lua_State* L, int i) { return lua_isnumber(L, i) != 0; }
inline bool IsNameArgument(lua_State* L, int i) { return lua_isstring(L, i) != 0; }
inline bool IsTableArgument(lua_State* L, int i) { return lua_istable(L, i); }
inline bool IsExactBoolean(lua_State* L, int i) { return lua_type(L, i) == LUA_TBOOLEAN; }
inline bool IsExactString(lua_State* L, int i) { return lua_type(L, i) == LUA_TSTRING; }
inline bool IsExactNumber(lua_State* L, int i) { return lua_type(L, i) == LUA_TNUMBER; }

// Raise "incorrect argument to function 'gl.<function>'" and "incorrect string
// argument to function 'gl.<function>'". The message is exactly that text;
// the call does not return.
[[noreturn]] int RaiseArgumentError(lua_State* L, const char* function);
[[noreturn]] int RaiseNameError(lua_State* L, const char* function);

// Raises Lua's memory error; the C++ allocation failure behind it must not
// travel into Lua.
[[noreturn]] int RaiseOutOfMemory(lua_State* L);
