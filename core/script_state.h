// The one Lua state: creation with the libraries, the API and the game's
// scripts; the scripts' saved text across reloads; closing.
#pragma once

#include <string>

struct lua_State;
class Layer;

extern lua_State* L;
extern Layer* root_layer;
// The last text the scripts returned from `fuckshit`; survives reloads.
extern std::string saved_state;

void CreateScriptState(int argc, char** argv);
void SaveScriptState();
void CloseScriptState();
void LoadScript(const std::string& name);
void RunStageScript(const std::string& name, int argc, char** argv);

// The one way the host calls into Lua: lua_pcall without an error handler.
// Returns true on success; on failure the error value is on the stack.
bool ProtectedCall(lua_State* state, int nargs, int nresults);
// Pushes generic_wrap and the global `target`, ready for the target's arguments.
void PushWrapped(lua_State* state, const char* target);
// The error value on top of the stack as text.
const char* ScriptErrorText();
// The steps before a per-frame script call's failed check: logs the error
// value on top of the stack and lets the scripts save. The caller then fails
// its own check, so that the crash names the call that failed.
void LogScriptErrorAndSave();
