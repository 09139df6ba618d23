// The operating-system side of the library: clock, one OpenGL window, events
// and the cursor. The library's own code talks only to this interface; its one
// implementation lives in vorl/sdl/.
#pragma once

#include <cstdint>
#include <string>

namespace vorl {

struct PlatformEvent {
  enum Kind {
    kQuit,        // the user closed the window or asked the program to end
    kKeyDown,     // keyboard key or mouse button (key: a vorl key index)
    kKeyUp,       // keyboard key or mouse button
    kMouseMove,   // x, y: window pixels, (0, 0) top-left
    kMouseWheel,  // key: keys::kMouseWheelUp or keys::kMouseWheelDown
  };
  Kind kind = kQuit;
  int key = 0;
  bool repeat = false;  // a key-down produced by the keyboard's auto-repeat
  // Modifier state when a key, button or wheel event happened; it decides
  // the typed character.
  bool shift = false;
  bool caps_lock = false;
  int x = 0;
  int y = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // False when the platform can't start; every window request then fails.
  virtual bool Init() = 0;
  virtual void ShutDown() = 0;

  // Microseconds since the platform object was made; never decreases.
  virtual std::int64_t NowMicro() const = 0;
  virtual void SleepMicro(std::int64_t micros) = 0;

  // Opens a double-buffered window of *width x *height with an OpenGL
  // compatibility context (2.1 or later) made current; on success *width and
  // *height hold the drawable size obtained. Returns false on failure.
  virtual bool OpenWindow(const std::string& title, bool fullscreen, int* width, int* height) = 0;
  virtual void CloseWindow() = 0;
  virtual bool HasWindow() const = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void HideWindow() = 0;
  virtual void SwapBuffers() = 0;
  // Returns whether the display accepted the interval (0 off, 1 vsync).
  virtual bool SetSwapInterval(int interval) = 0;

  // The next pending event translated into library terms; false when there
  // is none. Events the library has no use for are skipped.
  virtual bool PollEvent(PlatformEvent* event) = 0;

  virtual void ShowCursor(bool show) = 0;
};

Platform* platform();

}  // namespace vorl
