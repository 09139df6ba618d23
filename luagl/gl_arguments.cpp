#include "luagl/gl_arguments.h"

int RaiseArgumentError(lua_State* L, const char* function) {
  lua_pushfstring(L, "incorrect argument to function 'gl.%s'", function);
  return lua_error(L);
}

int RaiseNameError(lua_State* L, const char* function) {
  lua_pushfstring(L, "incorrect string argument to function 'gl.%s'", function);
  return lua_error(L);
}

int RaiseOutOfMemory(lua_State* L) {
  lua_pushliteral(L, "not enough memory");
  return lua_error(L);
}
