// The gl functions that move data between script tables and OpenGL beyond a
// fixed handful of numbers, one family per file: client arrays, images and
// evaluator maps, state queries, texture names, selection and feedback.
#pragma once

#include <cstddef>
#include <lua.hpp>

#include "luagl/gl_registration.h"

GlFunctionList ClientArrayFunctions();
GlFunctionList ImageFunctions();
GlFunctionList QueryFunctions();
GlFunctionList TextureNameFunctions();
GlFunctionList SelectionFunctions();

// How many elements (vertices) every enabled client array can supply: the
// fewest of the module's arrays that are enabled, 0 when an enabled array is
// not one the module holds, and SIZE_MAX when none is enabled. Drawing from
// the arrays must stay below it.
std::size_t EnabledClientArrayElements();

// Between gl.Begin and gl.End OpenGL answers no state queries, and the arrays
// cannot change; the limit taken at gl.Begin (or before a display list that
// may begin a primitive) serves gl.ArrayElement there. A change of the arrays
// or of their enabled state forgets it, so the next limit is taken afresh.
void NoteBegin();
void NoteEnd();
void ForgetBeginLimit();
std::size_t ArrayElementLimit();

// One registered function of these families.
struct DataFunction {
  const char* name;
  int (*run)(lua_State* L);
};

inline int RunDataFunction(lua_State* L, const DataFunction& function) { return function.run(L); }
