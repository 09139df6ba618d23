// The gl module: OpenGL for the scripts through the Lua table `gl`.
#pragma once

struct lua_State;

// Lua library opener: builds the constant-name maps on its first call in the
// process, then registers the OpenGL 1.1 functions under "gl". Leaves the
// table on the stack and returns 1.
int OpenGlModule(lua_State* L);

// Registers the OpenGL 2.0 shader functions into the same "gl" table. Leaves
// the table on the stack and returns 1.
int OpenGlShaderFunctions(lua_State* L);
