#include "vorl/input.h"

#include <algorithm>

#include "vorl/key_chars.h"
#include "vorl/keys.h"
#include "vorl/platform.h"
#include "vorl/window.h"

bool VorlKey::IsKeyboardKey() const {
  return device == -1 && (index < keys::kMouseWheelUp || index > keys::kMouseMiddle);
}

KeyListener::~KeyListener() { StopKeyListening(); }

void KeyListener::BeginKeyListening() {
  std::vector<KeyListener*>& listeners = input()->listeners;
  if (std::find(listeners.begin(), listeners.end(), this) == listeners.end()) {
    listeners.push_back(this);
  }
}

void KeyListener::StopKeyListening() {
  std::vector<KeyListener*>& listeners = input()->listeners;
  listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

const KeyState* Input::GetKeyState(VorlKey key) const {
  const auto found = states_.find(key);
  return found == states_.end() ? nullptr : &found->second;
}

char Input::GetAsciiValue(VorlKey key) const {
  if (key.device != -1) return 0;
  return vorl::KeyCharacter(key.index, shift_, caps_lock_);
}

void Input::ShowMouseCursor(bool show) { vorl::platform()->ShowCursor(show); }

void Input::BeginFrame() {
  std::vector<VorlKey> wheel_keys;
  wheel_keys.swap(wheel_pending_release_);
  for (const VorlKey& key : wheel_keys) KeyUp(key);
  for (auto& [key, state] : states_) {
    state.down_this_frame = state.held;
    state.pressed_this_frame = false;
  }
}

void Input::KeyDown(VorlKey key, bool repeat, std::int64_t now_ms) {
  KeyState& state = states_[key];
  state.held = true;
  state.down_this_frame = true;
  KeyEvent event;
  event.keys.push_back(key);
  if (repeat) {
    event.type = KeyEvent::kRepeat;
  } else {
    state.pressed_this_frame = true;
    const auto last = last_press_ms_.find(key);
    if (last != last_press_ms_.end() && now_ms - last->second < kDoublePressMs) {
      event.type = KeyEvent::kDoublePress;
      // A third quick press starts a new pair instead of making another double.
      last_press_ms_.erase(last);
    } else {
      event.type = KeyEvent::kPress;
      last_press_ms_[key] = now_ms;
    }
  }
  Dispatch(event);
}

void Input::KeyUp(VorlKey key) {
  // A key pressed and released within one frame still counts as down in it;
  // a key released after earlier frames is up from here on, so a tap that
  // spans two frames is down in one of them only.
  KeyState& state = states_[key];
  state.held = false;
  state.down_this_frame = state.pressed_this_frame;
  KeyEvent event;
  event.keys.push_back(key);
  event.type = KeyEvent::kRelease;
  Dispatch(event);
}

void Input::MouseWheel(VorlKey key, std::int64_t now_ms) {
  // Another step within the same frame: release the previous one first, so
  // that presses and releases alternate.
  if (std::find(wheel_pending_release_.begin(), wheel_pending_release_.end(), key) !=
      wheel_pending_release_.end()) {
    KeyUp(key);
  } else {
    wheel_pending_release_.push_back(key);
  }
  KeyDown(key, false, now_ms);
}

void Input::SetMouse(int x, int y) {
  mouse_x_ = x;
  mouse_y_ = y;
}

void Input::SetModifiers(bool shift, bool caps_lock) {
  shift_ = shift;
  caps_lock_ = caps_lock;
}

void Input::Dispatch(const KeyEvent& event) {
  // A listener may stop listening, or stop another one, while it handles the
  // event; only those still listening hear it.
  const std::vector<KeyListener*> snapshot = listeners;
  for (KeyListener* listener : snapshot) {
    if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) {
      listener->OnKeyEvent(event);
    }
  }
  window()->OnKeyEvent(event);
}

Input* input() {
  static Input instance;
  return &instance;
}
