// The cost of gl module calls against the floor: bare lua_CFunctions that
// take numbers and call OpenGL directly. Both sit in a table, so the scripts'
// lookups are the same and only the calls differ.
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <lua.hpp>

#include "bench/lua_loop_timer.h"
#include "luagl/luagl.h"
#include "vorl/system.h"
#include "vorl/window.h"

namespace {

int FloorVertex(lua_State* state) {
  glVertex2d(lua_tonumber(state, 1), lua_tonumber(state, 2));
  return 0;
}

int FloorEnable(lua_State* state) {
  glEnable(static_cast<GLenum>(lua_tonumber(state, 1)));
  return 0;
}

const luaL_Reg kFloorFunctions[] = {
    {"Vertex", FloorVertex}, {"Enable", FloorEnable}, {nullptr, nullptr}};

// Vertices go between Begin and End, which stay outside the timed loop: the
// points' drawing is no part of the call.
double VertexNs(lua_State* state, const char* call, int calls) {
  RunLua(state, "gl.Begin('POINTS')");
  const double ns = NsPerCall(state, call, calls);
  RunLua(state, "gl.End()");
  glFinish();
  return ns;
}

}  // namespace

int main(int argc, char** argv) {
  const int calls = argc > 1 ? std::atoi(argv[1]) : 1000000;
  System::Init();
  const VorlWindowSettings settings{0, false, 128, 128, 1024.0f / 768, 768.0f / 1024};
  if (!window()->Create(1024, 768, false, settings)) {
    std::fprintf(stderr, "no window\n");
    return 1;
  }
  lua_State* state = luaL_newstate();
  luaL_openlibs(state);
  OpenGlModule(state);
  luaL_register(state, "floor", kFloorFunctions);
  lua_settop(state, 0);

  const double vertex = VertexNs(state, "gl.Vertex(i, 1)", calls);
  const double floor_vertex = VertexNs(state, "floor.Vertex(i, 1)", calls);
  const double enable = NsPerCall(state, "gl.Enable('BLEND')", calls);
  const double floor_enable = NsPerCall(state, "floor.Enable(0x0BE2)", calls);
  std::printf("vertex_ns %.1f\nfloor_vertex_ns %.1f\nenable_ns %.1f\nfloor_enable_ns %.1f\n",
              vertex, floor_vertex, enable, floor_enable);
  lua_close(state);
  System::ShutDown();
  return 0;
}
