/*
 * Holds the globals shared with script objects: the root tableau, the exit flag and the OpenGL
 * deletion queues. RunHost starts the system, settings and initializers, then the window, the
 * font, and the root tableau with its perfbar, and then creates the script state. Each frame it
 * calls the script's UI_Loop with the elapsed time, reloads the script state on F12, runs a
 * garbage-collection step, drains the deletion queues and honours an exit request. On leaving the
 * loop it saves and closes the script state.
 */
#include "core/host.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <lua.hpp>
#include <memory>

#include "config/args.h"
#include "core/initializer.h"
#include "core/key_list.h"
#include "core/script_state.h"
#include "core/sound_playback.h"
#include "diag/debug.h"
#include "diag/perfbar.h"
#include "vorl/focus_frame.h"
#include "vorl/font.h"
#include "vorl/input.h"
#include "vorl/input_stream.h"
#include "vorl/keys.h"
#include "vorl/system.h"
#include "vorl/tableau_frame.h"
#include "vorl/text_frame.h"
#include "vorl/window.h"

static const char kLogModule[] = "core";

TableauFrame* root_tableau = nullptr;
bool exit_requested = false;
std::vector<unsigned> pending_list_deletes;
std::vector<unsigned> pending_shader_deletes;
std::vector<unsigned> pending_program_deletes;

namespace {
const VorlKey reload_key(keys::kF12, -1);

// Runs after the script's gc step each frame, so names queued by objects collected in that step
// are deleted within the same frame; clearing afterwards means each queued name is deleted once.
void DrainDeletionQueues() {
  for (unsigned name : pending_list_deletes) glDeleteLists(name, 1);
  for (unsigned name : pending_shader_deletes) glDeleteShader(name);
  for (unsigned name : pending_program_deletes) glDeleteProgram(name);
  pending_list_deletes.clear();
  pending_shader_deletes.clear();
  pending_program_deletes.clear();
}
}  // namespace

// Standard error stands for the debugger output; each log call is one line there.
void HostLogSink(const std::string& line) {
  std::fputs(line.c_str(), stderr);
  if (line.empty() || line.back() != '\n') std::fputc('\n', stderr);
  AppendLogHistory(line);
}

void RunHost(const std::string& title, const std::string& font_path, int width, int height,
             int argc, char** argv) {
  LogToFunction(HostLogSink, false);
  System::Init();
  SetSettingsFile("corvane/settings");
  // Flag parsing runs here and strips the flags from argc and argv, so the script state below sees
  // only the remaining arguments.
  RunInitializers(&argc, &argv);

  window()->SetTitle(title);
  const VorlWindowSettings gws{
      0, false, 128, 128, static_cast<float>(width) / height, static_cast<float>(height) / width};
  if (!window()->Create(width, height, false, gws)) {
    __AssertionFailure(kLogModule, __LINE__, "window()->Create(width, height, false, gws)");
  }
  // Vsync is forced on; vsync_applied is cleared so that the setting counts as not yet in effect.
  if (!window()->vsync) {
    window()->vsync = true;
    window()->vsync_applied = false;
  }

  InputStream font_stream(font_path);
  Font* font = Font::Load(font_stream);
  CHECK(font);
  InitDefaultFrameStyle(font);

  root_tableau = new TableauFrame();
  Perfbar* perfbar = new Perfbar();
  const ListId perfbar_id = root_tableau->AddChild(perfbar, 0.5f, 0.5f, 0.5f, 0.5f, 0);
  root_tableau->MoveChild(perfbar_id, 100000);
  window()->AddFrame(new FocusFrame(root_tableau), 0.5f, 0.5f, 0.5f, 0.5f, 0);

  CreateScriptState(argc, argv);
  auto key_list = std::make_unique<KeyList>();
  int previous = system()->GetTime();

  while (window()->IsOpen()) {
    system()->Think();
    {
      PerfSegment segment(0, 0, 0.5f);
      const int now = system()->GetTime();
      PushWrapped(L, "UI_Loop");
      // The script receives the time since the previous frame in GetTime's units; the first frame
      // counts from just before the loop.
      lua_pushnumber(L, now - previous);
      previous = now;
      if (!ProtectedCall(L, 2, 0)) {
        LOGF("Crash\n");
        LogScriptErrorAndSave();
        CHECK(0);
      }
    }
    const KeyState* reload = input()->GetKeyState(reload_key);
    // F12 saves the script state, then closes it and recreates it with the same arguments.
    if (reload && reload->down_this_frame) {
      SaveScriptState();
      CloseScriptState();
      CreateScriptState(argc, argv);
    }
    {
      PerfSegment segment(0, 0.5f, 0);
      PushWrapped(L, "gcstep");
      if (!ProtectedCall(L, 1, 0)) {
        LOGF("Crash\n");
        LogScriptErrorAndSave();
        CHECK(0);
      }
    }
    DrainDeletionQueues();
    // Checked only here, after the frame's work is done.
    if (exit_requested) window()->Destroy();
  }

  key_list.reset();
  SaveScriptState();
  CloseScriptState();
  StopAllSounds();
  System::ShutDown();
  LOGF("exiting");
}
