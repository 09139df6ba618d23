// Script tables as C arrays and C arrays as script tables.
#pragma once

#include <cstddef>
#include <lua.hpp>
#include <utility>
#include <vector>

#include "luagl/number_conversion.h"

// How one table element becomes an array element: its number (0 for a value
// that is no number) or its truth value (false and nil 0, anything else 1).
template <typename T>
T NumberElement(lua_State* L, int index) {
  return ElementFromNumber<T>(lua_tonumber(L, index));
}
template <typename T>
T TruthElement(lua_State* L, int index) {
  return lua_toboolean(L, index) ? 1 : 0;
}

template <typename T>
using ElementReader = T (*)(lua_State*, int);

// Elements 1 .. #t of the table at `index`, read raw; missing ones read as 0.
// The vector owns the array, so it is released also when a Lua error unwinds.
template <typename T, ElementReader<T> read = NumberElement<T>>
std::vector<T> ReadNumberList(lua_State* L, int index) {
  const int table = index > 0 || index <= LUA_REGISTRYINDEX ? index : lua_gettop(L) + index + 1;
  const std::size_t count = lua_objlen(L, table);
  std::vector<T> values(count);
  for (std::size_t i = 0; i < count; ++i) {
    lua_rawgeti(L, table, static_cast<int>(i + 1));
    values[i] = read(L, -1);
    lua_pop(L, 1);
  }
  return values;
}

// A table of rows as one row-major array.
template <typename T>
struct NumberGrid {
  std::vector<T> values;
  std::size_t rows = 0;
  std::size_t cols = 0;
};

// Reads the table of rows at `index`; the row length is that of the first
// row: longer rows are cut, shorter ones filled with 0. False when the table
// is no grid (its first element, or any row, is not a table).
template <typename T>
bool ReadNumberGrid(lua_State* L, int index, NumberGrid<T>* grid) {
  const int table = index > 0 || index <= LUA_REGISTRYINDEX ? index : lua_gettop(L) + index + 1;
  const std::size_t rows = lua_objlen(L, table);
  lua_rawgeti(L, table, 1);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return false;
  }
  const std::size_t cols = lua_objlen(L, -1);
  lua_pop(L, 1);
  std::vector<T> values(rows * cols);
  for (std::size_t i = 0; i < rows; ++i) {
    lua_rawgeti(L, table, static_cast<int>(i + 1));
    if (!lua_istable(L, -1)) {
      lua_pop(L, 1);
      return false;
    }
    for (std::size_t j = 0; j < cols; ++j) {
      lua_rawgeti(L, -1, static_cast<int>(j + 1));
      values[i * cols + j] = NumberElement<T>(L, -1);
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
  }
  grid->values = std::move(values);
  grid->rows = rows;
  grid->cols = cols;
  return true;
}

// table[key] = value for the table on top of the stack, metamethods honoured.
inline void SetTableNumber(lua_State* L, int key, double value) {
  lua_pushnumber(L, key);
  lua_pushnumber(L, value);
  lua_settable(L, -3);
}
