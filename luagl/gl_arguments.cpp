#include "luagl/gl_arguments.h"

#include <cstdlib>

int RaiseArgumentError(lua_State* L, const char* function) {
  lua_pushfstring(L, "incorrect argument to function 'gl.%s'", function);
  lua_error(L);
  std::abort();  // not reached: lua_error unwinds
}

int RaiseNameError(lua_State* L, const char* function) {
  lua_pushfstring(L, "incorrect string argument to function 'gl.%s'", function);
  lua_error(L);
  std::abort();  // not reached: lua_error unwinds
}

int RaiseOutOfMemory(lua_State* L) {
  lua_pushliteral(L, "not enough memory");
  lua_error(L);
  std::abort();  // not reached: lua_error unwinds
}
