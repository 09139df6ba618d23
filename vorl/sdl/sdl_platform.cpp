// The platform on SDL2: window and OpenGL context, events, clock, cursor.
#include <SDL.h>

#include "vorl/keys.h"
#include "vorl/log.h"
#include "vorl/platform.h"
#include "vorl/sdl/sdl_key_map.h"

static const char kLogModule[] = "vorl";

namespace vorl {
namespace {

class SdlPlatform : public Platform {
 public:
  // The clock's zero point is taken at construction, so NowMicro counts from the first call of
  // platform(), not from SDL_Init.
  SdlPlatform() : start_counter_(SDL_GetPerformanceCounter()) {}

  bool Init() override {
    // initialized_ gates OpenWindow, so no window can be opened before a successful Init or after
    // ShutDown.
    initialized_ = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!initialized_) LOGF("SDL_Init failed: %s\n", SDL_GetError());
    return initialized_;
  }

  void ShutDown() override {
    // The context and window are destroyed while SDL is still initialised, before SDL_Quit.
    CloseWindow();
    SDL_Quit();
    initialized_ = false;
  }

  std::int64_t NowMicro() const override {
    const Uint64 ticks = SDL_GetPerformanceCounter() - start_counter_;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    // Whole seconds and the remainder are converted separately so that ticks * 1000000 cannot
    // overflow. Example: frequency 10,000,000 and ticks 25,000,000 give 2 * 1000000 + 5,000,000 *
    // 1000000 / 10,000,000 = 2,500,000 µs.
    return static_cast<std::int64_t>(ticks / frequency * 1000000 +
                                     ticks % frequency * 1000000 / frequency);
  }

  void SleepMicro(std::int64_t micros) override {
    // SDL_Delay takes milliseconds, so the wait is truncated: 1999 µs sleeps 1 ms, and anything
    // under 1000 µs returns at once.
    if (micros >= 1000) SDL_Delay(static_cast<Uint32>(micros / 1000));
  }

  bool OpenWindow(const std::string& title, bool fullscreen, int* width, int* height) override {
    // `width` and `height` are in-out: the requested size goes in, and the drawable size comes
    // back out on success.
    if (!initialized_ || window_ != nullptr) return false;
    // A compatibility context: the scripts use both OpenGL 1.1 immediate mode
    // and OpenGL 2.0 shaders.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL;
    // Desktop fullscreen keeps the desktop's display mode, so the window may not get the requested
    // size; the size is read back below.
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               *width, *height, flags);
    if (window_ == nullptr) {
      LOGF("SDL_CreateWindow failed: %s\n", SDL_GetError());
      return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
      LOGF("SDL_GL_CreateContext failed: %s\n", SDL_GetError());
      // The window is destroyed too, so a failed open leaves HasWindow false and allows another
      // attempt.
      CloseWindow();
      return false;
    }
    // The drawable size in pixels is what the caller renders to; it can differ from the requested
    // size in fullscreen or on high-DPI displays.
    SDL_GL_GetDrawableSize(window_, width, height);
    return true;
  }

  void CloseWindow() override {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
  }

  bool HasWindow() const override { return window_ != nullptr; }

  void SetTitle(const std::string& title) override {
    if (window_ != nullptr) SDL_SetWindowTitle(window_, title.c_str());
  }

  void HideWindow() override {
    if (window_ != nullptr) SDL_HideWindow(window_);
  }

  void SwapBuffers() override { SDL_GL_SwapWindow(window_); }

  // Applies to the current OpenGL context; SDL returns 0 on success.
  bool SetSwapInterval(int interval) override { return SDL_GL_SetSwapInterval(interval) == 0; }

  bool PollEvent(PlatformEvent* event) override {
    SDL_Event sdl;
    // SDL events that don't translate (other event types, unknown keys or buttons, zero wheel
    // steps) are consumed and skipped, so a call returns either the next usable event or false
    // once the queue is empty.
    while (SDL_PollEvent(&sdl)) {
      if (Translate(sdl, event)) return true;
    }
    return false;
  }

  void ShowCursor(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

 private:
  // Other buttons (such as the extra side buttons) give -1, and Translate drops their events.
  static int MouseButtonKey(Uint8 button) {
    switch (button) {
      case SDL_BUTTON_LEFT:
        return keys::kMouseLeft;
      case SDL_BUTTON_RIGHT:
        return keys::kMouseRight;
      case SDL_BUTTON_MIDDLE:
        return keys::kMouseMiddle;
      default:
        return -1;
    }
  }

  static void SetModifiers(SDL_Keymod mod, PlatformEvent* event) {
    event->shift = (mod & KMOD_SHIFT) != 0;
    event->caps_lock = (mod & KMOD_CAPS) != 0;
  }

  static bool Translate(const SDL_Event& sdl, PlatformEvent* event) {
    *event = PlatformEvent();
    switch (sdl.type) {
      case SDL_QUIT:
        event->kind = PlatformEvent::kQuit;
        return true;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        event->kind = sdl.type == SDL_KEYDOWN ? PlatformEvent::kKeyDown : PlatformEvent::kKeyUp;
        event->key = VorlKeyFromSdlKeycode(sdl.key.keysym.sym);
        event->repeat = sdl.key.repeat != 0;
        // Key events carry their own modifier state, taken from the moment of the key press.
        SetModifiers(static_cast<SDL_Keymod>(sdl.key.keysym.mod), event);
        // A keycode the library doesn't know maps to -1 and the event is dropped.
        return event->key >= 0;
      case SDL_MOUSEMOTION:
        event->kind = PlatformEvent::kMouseMove;
        event->x = sdl.motion.x;
        event->y = sdl.motion.y;
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        event->kind =
            sdl.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::kKeyDown : PlatformEvent::kKeyUp;
        event->key = MouseButtonKey(sdl.button.button);
        // Mouse button events carry no modifiers, so the current keyboard state is read instead.
        SetModifiers(SDL_GetModState(), event);
        return event->key >= 0;
      case SDL_MOUSEWHEEL: {
        // A flipped direction is negated so that a positive value always means up. Example: y = 2
        // with flipped direction gives -2, which becomes kMouseWheelDown. The size of the step is
        // not kept: each SDL wheel event yields one event.
        const int steps =
            sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdl.wheel.y : sdl.wheel.y;
        // Purely horizontal scrolling has y 0 and yields no event.
        if (steps == 0) return false;
        event->kind = PlatformEvent::kMouseWheel;
        SetModifiers(SDL_GetModState(), event);
        event->key = steps > 0 ? keys::kMouseWheelUp : keys::kMouseWheelDown;
        return true;
      }
      default:
        return false;
    }
  }

  const Uint64 start_counter_;
  bool initialized_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace

Platform* platform() {
  // A function-local static: the one instance is constructed on the first call.
  static SdlPlatform instance;
  return &instance;
}

}  // namespace vorl
