// The registration lists of the gl functions: each family file offers its
// functions as one list, made from its table with one function per row.
#pragma once

#include <cstddef>
#include <iterator>
#include <lua.hpp>
#include <new>
#include <utility>
#include <vector>

#include "luagl/gl_arguments.h"

using GlFunctionList = std::vector<luaL_Reg>;

// The registered functions of the families, each in its own file.
GlFunctionList CommandFunctions();
GlFunctionList ParameterFunctions();
GlFunctionList VertexDataFunctions();

// An allocation failure becomes Lua's memory error; Lua's own errors unwind
// through untouched.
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
