// C arrays to script tables: the values under the keys 1 to n.
#pragma once

#include <cstddef>
#include <lua.hpp>

#include "luagl/lua_tables.h"

template <typename T>
void PushNumberTable(lua_State* L, const T* values, std::size_t count) {
  lua_createtable(L, static_cast<int>(count), 0);
  for (std::size_t i = 0; i < count; ++i)
    SetTableNumber(L, static_cast<int>(i + 1), static_cast<double>(values[i]));
}
