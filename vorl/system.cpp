/*
 * Runs the library one frame per Think call. It drains platform events into the input state, lets
 * the window's frames think, and, while the window is open, renders, applies the swap interval and
 * presents, then paces to the frame period. A close request is only recorded during event handling
 * and acted on at the end of the frame. The system() singleton holds the pacing and close state,
 * and Init reads VORL_UNPACED before starting the platform.
 */
#include "vorl/system.h"

#include <cstdlib>
#include <cstring>

#include "vorl/input.h"
#include "vorl/platform.h"
#include "vorl/sound.h"
#include "vorl/window.h"

namespace {

// Integer division gives 16666 µs.
constexpr std::int64_t kFramePeriodMicro = 1000000 / 60;
// With vsync the swap waits for the display; this shorter floor only guards
// against displays that accept vsync and then don't wait.
constexpr std::int64_t kVsyncFloorMicro = 1000000 / 120;

}  // namespace

void System::Init() {
  const char* unpaced = std::getenv("VORL_UNPACED");
  // Only the exact value "1" turns pacing off.
  system()->unpaced_ = unpaced != nullptr && std::strcmp(unpaced, "1") == 0;
  vorl::platform()->Init();
}

void System::ShutDown() {
  window()->Release();
  ShutDownSound();
  vorl::platform()->ShutDown();
}

void System::ProcessEvents() {
  Input* in = input();
  in->BeginFrame();
  bool close = false;
  vorl::PlatformEvent event;
  while (vorl::platform()->PollEvent(&event)) {
    const VorlKey key(event.key, -1);
    switch (event.kind) {
      case vorl::PlatformEvent::kQuit:
        close = true;
        break;
      case vorl::PlatformEvent::kKeyDown:
        in->SetModifiers(event.shift, event.caps_lock);
        in->KeyDown(key, event.repeat, GetTime());
        break;
      case vorl::PlatformEvent::kKeyUp:
        in->SetModifiers(event.shift, event.caps_lock);
        in->KeyUp(key);
        break;
      case vorl::PlatformEvent::kMouseMove:
        in->SetMouse(event.x, event.y);
        break;
      case vorl::PlatformEvent::kMouseWheel:
        in->SetModifiers(event.shift, event.caps_lock);
        in->MouseWheel(key, GetTime());
        break;
    }
  }
  // The frame that saw the close request still completes.
  if (close) pending_close_ = true;
}

void System::ApplySwapInterval() {
  VorlWindow* win = window();
  // The swap interval is set once and then skipped while the window's vsync_applied flag stays
  // set.
  if (win->vsync_applied) return;
  const bool want_vsync = win->vsync && !unpaced_;
  // Vsync counts as active only when it was wanted and the platform accepted interval 1; otherwise
  // Pace falls back to the 60 Hz period.
  vsync_active_ = vorl::platform()->SetSwapInterval(want_vsync ? 1 : 0) && want_vsync;
  win->vsync_applied = true;
}

void System::Pace() {
  if (unpaced_) return;
  const std::int64_t period = vsync_active_ ? kVsyncFloorMicro : kFramePeriodMicro;
  const std::int64_t now = GetTimeMicro();
  // Due times advance from the previous due time rather than from now, so short sleeps do not
  // accumulate drift. Example: period 16666, due 100000, now 110000: the next frame is due at
  // 116666, and the call sleeps 6666 µs. If now is 140000, the due time 116666 is below 123334, so
  // the schedule restarts at 140000 without sleeping.
  next_frame_micro_ += period;
  if (next_frame_micro_ < now - period) {
    // Far behind (a slow frame, a stall): start afresh instead of rushing.
    next_frame_micro_ = now;
  } else if (next_frame_micro_ > now) {
    vorl::platform()->SleepMicro(next_frame_micro_ - now);
  }
}

void System::Think() {
  ProcessEvents();
  VorlWindow* win = window();
  win->ThinkFrames();
  if (win->IsOpen()) {
    win->RenderFrames();
    ApplySwapInterval();
    win->Present();
    Pace();
  }
  // The window is destroyed only after it has rendered and presented this frame.
  if (pending_close_) {
    pending_close_ = false;
    win->Destroy();
  }
}

// Milliseconds, truncated from the microsecond clock.
int System::GetTime() const { return static_cast<int>(GetTimeMicro() / 1000); }

std::int64_t System::GetTimeMicro() const { return vorl::platform()->NowMicro(); }

System* system() {
  static System instance;
  return &instance;
}
