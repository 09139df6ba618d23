// The cost of a call through the luabind registry against the floor: a bare
// lua_CFunction that converts the argument itself and calls the same
// function. IsKeyDownFrame needs no window, only the library's input state.
#include <cstdio>
#include <cstdlib>
#include <lua.hpp>
#include <new>

#include "bench/lua_loop_timer.h"
#include "core/key_list.h"
#include "core/script_api.h"

namespace {

int BareIsKeyDownFrame(lua_State* state) {
  try {
    lua_pushboolean(state, IsKeyDownFrame(lua_tostring(state, 1)));
    return 1;
  } catch (const std::bad_alloc&) {
  }
  lua_pushliteral(state, "not enough memory");
  return lua_error(state);
}

}  // namespace

int main(int argc, char** argv) {
  const int calls = argc > 1 ? std::atoi(argv[1]) : 1000000;
  lua_State* state = luaL_newstate();
  luaL_openlibs(state);
  RegisterScriptApi(state);
  lua_register(state, "BareIsKeyDownFrame", BareIsKeyDownFrame);
  const double registry = NsPerCall(state, "IsKeyDownFrame('a')", calls);
  const double bare = NsPerCall(state, "BareIsKeyDownFrame('a')", calls);
  std::printf("registry_ns %.1f\nbare_ns %.1f\n", registry, bare);
  lua_close(state);
  return 0;
}
