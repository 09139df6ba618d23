// Times Lua loops of calls for the call-cost benchmarks: a chunk runs with the
// call count as its argument, and the best of several runs counts, so a
// stray pause of the shared machine does not show in the figure.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <lua.hpp>
#include <string>

// Runs `code` protected; an error ends the benchmark with the error text.
inline void RunLua(lua_State* state, const std::string& code) {
  if (luaL_loadstring(state, code.c_str()) != 0 || lua_pcall(state, 0, 0, 0) != 0) {
    std::fprintf(stderr, "lua error: %s\n", lua_tostring(state, -1));
    std::exit(1);
  }
}

// Nanoseconds per call of `call` (a Lua expression statement), run `calls`
// times in a numeric for loop: the best of `repeats` runs.
inline double NsPerCall(lua_State* state, const std::string& call, int calls, int repeats = 5) {
  const std::string code = "local n = ... for i = 1, n do " + call + " end";
  if (luaL_loadstring(state, code.c_str()) != 0) {
    std::fprintf(stderr, "lua error: %s\n", lua_tostring(state, -1));
    std::exit(1);
  }
  double best = 0;
  for (int run = 0; run < repeats; ++run) {
    lua_pushvalue(state, -1);
    lua_pushinteger(state, calls);
    const auto start = std::chrono::steady_clock::now();
    if (lua_pcall(state, 1, 0, 0) != 0) {
      std::fprintf(stderr, "lua error: %s\n", lua_tostring(state, -1));
      std::exit(1);
    }
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        calls;
    if (run == 0 || ns < best) best = ns;
  }
  lua_pop(state, 1);
  return best;
}
