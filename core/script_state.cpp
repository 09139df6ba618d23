/*
 * Owns the single Lua state, the root layer and the text the scripts save across reloads.
 * CreateScriptState builds the state in a fixed order: libraries, GL bindings, the script API,
 * wrap.lua, stage.lua with the command line, the saved text handed back to the scripts, and last
 * the root layer. A script that fails to load or run leaves its error on top of the stack for
 * ScriptErrorText. CloseScriptState writes a profiler report when the scripts started one, then
 * closes the state and deletes the root layer.
 */
#include "core/script_state.h"

#include <cstdio>
#include <ctime>
#include <lua.hpp>

#include "config/util.h"
#include "core/layer.h"
#include "core/script_api.h"
#include "diag/debug.h"
#include "luagl/luagl.h"

static const char kLogModule[] = "core";

lua_State* L = nullptr;
Layer* root_layer = nullptr;
std::string saved_state;

namespace {

// Runs a chunk as the loaders do: load, then call with all results kept.
bool RunChunk(bool loaded) { return loaded && ProtectedCall(L, 0, LUA_MULTRET); }

bool FileExists(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

// A script that exists but fails is passed over for the next place; its
// error is logged so that the author sees why.
void LogFailedAttempt(const std::string& path) {
  // A missing file is passed over silently; only a file that exists but fails is logged.
  if (FileExists(path)) LOGF("%s", ScriptErrorText());
}

bool LoadStageChunk(const std::string& name) {
  // The places are tried in this order, the last being the name as given relative to the working
  // directory, and the first that loads wins.
  for (const char* prefix : {"data/", "corvane/", ""}) {
    const std::string path = prefix + name;
    // The chunk only loads the file into the global file_temp; the assert turns a load failure
    // into an error of this chunk.
    const std::string chunk =
        "file_temp, file_err = loadfile(\"" + path + "\"); assert(file_temp, file_err)";
    if (RunChunk(luaL_loadstring(L, chunk.c_str()) == 0)) return true;
    LogFailedAttempt(path);
  }
  return false;
}
}  // namespace

// With no error handler, the error value carries no traceback.
bool ProtectedCall(lua_State* state, int nargs, int nresults) {
  return lua_pcall(state, nargs, nresults, 0) == 0;
}

// Raw reads: outside a protected call, a game's own metatable on the globals
// must not get to raise an error.
void PushWrapped(lua_State* state, const char* target) {
  lua_pushstring(state, "generic_wrap");
  lua_rawget(state, LUA_GLOBALSINDEX);
  lua_pushstring(state, target);
  lua_rawget(state, LUA_GLOBALSINDEX);
}

// lua_tostring also turns a number error into text in place.
const char* ScriptErrorText() {
  const char* text = lua_tostring(L, -1);
  return text ? text : "(error object is not a string)";
}

void LogScriptErrorAndSave() {
  LOGF("%s", ScriptErrorText());
  SaveScriptState();
}

void LoadScript(const std::string& name) {
  for (const char* dir : {"data/", "corvane/"}) {
    const std::string path = dir + name;
    if (RunChunk(luaL_loadfile(L, path.c_str()) == 0)) return;
    LogFailedAttempt(path);
  }
  // Every place failed, and the last attempt's error is still on top.
  CHECK_MSG(0, "%s", ScriptErrorText());
}

void RunStageScript(const std::string& name, int argc, char** argv) {
  if (!LoadStageChunk(name)) CHECK_MSG(0, "%s", ScriptErrorText());

  PushWrapped(L, "file_temp");
  // generic_wrap receives file_temp followed by each command-line argument as a string: argc + 1
  // arguments in all.
  for (int i = 0; i < argc; ++i) lua_pushstring(L, argv[i]);
  if (!ProtectedCall(L, argc + 1, 0)) CHECK_MSG(0, "%s", ScriptErrorText());
  if (!RunChunk(luaL_loadstring(L, "file_temp, file_err = nil, nil") == 0)) {
    CHECK_MSG(0, "%s", ScriptErrorText());
  }
}

// wrap.lua runs before stage.lua because PushWrapped needs the generic_wrap it defines. On the
// first creation saved_state is empty, so nothing is restored.
void CreateScriptState(int argc, char** argv) {
  L = luaL_newstate();
  luaL_openlibs(L);
  OpenGlModule(L);
  OpenGlShaderFunctions(L);
  lua_settop(L, 0);
  RegisterScriptApi(L);
  LoadScript("wrap.lua");
  RunStageScript("stage.lua", argc, argv);
  if (!saved_state.empty()) {
    PushWrapped(L, "de_fuckshit");
    lua_pushstring(L, saved_state.c_str());
    if (!ProtectedCall(L, 2, 0)) CHECK_MSG(0, "%s", ScriptErrorText());
  }
  root_layer = new Layer();
}

void SaveScriptState() {
  PushWrapped(L, "fuckshit");
  // fuckshit gets no arguments of its own. A result that is not a string leaves saved_state as it
  // was, and the length keeps any zero bytes.
  if (!ProtectedCall(L, 1, 1)) CHECK_MSG(0, "%s", ScriptErrorText());
  if (lua_isstring(L, -1)) {
    size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    saved_state.assign(text, length);
  }
  lua_pop(L, 1);
}

void CloseScriptState() {
  // The report runs only when the scripts set pepperfish_profiler; the file name carries the
  // current time in seconds.
  const std::string report = StringPrintf(
      "if pepperfish_profiler then pepperfish_profiler:stop()  local outfile = "
      "io.open(\"profile_%d.txt\", \"w\") pepperfish_profiler:report(outfile) outfile:close() end",
      static_cast<int>(time(nullptr)));
  CHECK(luaL_loadstring(L, report.c_str()) == 0);
  CHECK(ProtectedCall(L, 0, LUA_MULTRET));
  LOGF("lua closing");
  lua_close(L);
  LOGF("lua closed");
  L = nullptr;
  delete root_layer;
  root_layer = nullptr;
}
