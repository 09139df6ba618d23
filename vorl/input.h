// Keys, key states, the mouse, and key listeners.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

// A key: an index (see vorl/keys.h) and a device. Keyboard and mouse keys have
// device -1.
struct VorlKey {
  std::int16_t index = -2;
  std::int16_t device = -1;

  VorlKey() = default;
  VorlKey(int i, int d)
      : index(static_cast<std::int16_t>(i)), device(static_cast<std::int16_t>(d)) {}
  bool operator==(const VorlKey& o) const { return index == o.index && device == o.device; }
  bool operator!=(const VorlKey& o) const { return !(*this == o); }
  bool operator<(const VorlKey& o) const {
    return index != o.index ? index < o.index : device < o.device;
  }
  // True for keys of the keyboard, false for mouse buttons and the wheel.
  bool IsKeyboardKey() const;
};

struct KeyState {
  bool down_this_frame = false;     // held during this frame
  bool pressed_this_frame = false;  // went down during this frame
  bool held = false;                // down now
};

struct KeyEvent {
  enum Type { kNothing = 0, kRelease = 1, kPress = 2, kRepeat = 3, kDoublePress = 4 };
  std::vector<VorlKey> keys;  // the first is the key the event is about
  int type = kNothing;
};

class KeyListener {
 public:
  virtual ~KeyListener();
  void BeginKeyListening();
  void StopKeyListening();
  virtual void OnKeyEvent(const KeyEvent& event) = 0;
};

class Input {
 public:
  // Null for a key the library has never seen.
  const KeyState* GetKeyState(VorlKey key) const;
  // The character the key types with the current shift state, 0 if none.
  char GetAsciiValue(VorlKey key) const;
  void ShowMouseCursor(bool show);
  int GetMouseX() const { return mouse_x_; }
  int GetMouseY() const { return mouse_y_; }

  // Library internals, driven by System::Think(). Each of KeyDown, KeyUp and
  // MouseWheel updates the key's state and then dispatches its event.
  void BeginFrame();  // releases last frame's wheel keys, starts new flags
  void KeyDown(VorlKey key, bool repeat, std::int64_t now_ms);
  void KeyUp(VorlKey key);
  // A wheel step: a press now, released at the start of the next frame.
  void MouseWheel(VorlKey key, std::int64_t now_ms);
  void SetMouse(int x, int y);
  // The modifier state that GetAsciiValue applies.
  void SetModifiers(bool shift, bool caps_lock);
  // To the listening key listeners in the order they began, then to the
  // window's frames.
  void Dispatch(const KeyEvent& event);
  std::vector<KeyListener*> listeners;

  // Presses of one key less than this apart make a double press.
  static constexpr std::int64_t kDoublePressMs = 300;

 private:
  std::map<VorlKey, KeyState> states_;
  std::map<VorlKey, std::int64_t> last_press_ms_;
  std::vector<VorlKey> wheel_pending_release_;
  int mouse_x_ = 0;
  int mouse_y_ = 0;
  bool shift_ = false;
  bool caps_lock_ = false;
};

Input* input();
