// Descriptions of the calling Lua stack for scripts' own error messages.
#pragma once

struct lua_State;

// Pushes the traceback of the calling stack from level 1, in the layout of
// Lua's debug.traceback; an entry whose frame runs for a script object with a
// `__name` ends with " in frame (<name>)".
void debugstack_annotated(lua_State* L);

// Pushes the description of stack level `level` (1: the calling function).
// A level where no function is active is a failed check.
void get_stack_entry(lua_State* L, int level);
