// What every gl function shares: the argument tests, the two error texts and
// the making of one registered function per row of a family table.
#pragma once

#include <cstddef>
#include <lua.hpp>
#include <new>
#include <utility>
#include <vector>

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
int RaiseArgumentError(lua_State* L, const char* function);
int RaiseNameError(lua_State* L, const char* function);

// Raises Lua's memory error; the C++ allocation failure behind it must not
// travel into Lua.
int RaiseOutOfMemory(lua_State* L);

using GlFunctionList = std::vector<luaL_Reg>;

// The registered functions of the families, each in its own file.
GlFunctionList CommandFunctions();
GlFunctionList ParameterFunctions();
GlFunctionList VertexDataFunctions();

template <const auto& rows, auto run, std::size_t... i>
GlFunctionList FunctionsOfRows(std::index_sequence<i...>) {
  return {{rows[i].name, [](lua_State* L) {
             try {
               return run(L, rows[i]);
             } catch (const std::bad_alloc&) {
             }
             return RaiseOutOfMemory(L);
           }}...};
}

// One function per row of the family table `rows`, named by the row's `name`
// and doing run(L, row).
template <const auto& rows, auto run>
GlFunctionList FunctionsOfRows() {
  return FunctionsOfRows<rows, run>(std::make_index_sequence<std::size(rows)>());
}
