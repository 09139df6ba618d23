/*
 * Turns the input layer's key events into calls of the scripts' UI_Key, and turns the names
 * scripts pass to the key queries into keys. A KeyList listens for key events from its
 * construction to its destruction. Each event's first key gets a name from EventNameOfKey and a
 * character from the input layer, and is sent as generic_wrap(UI_Key, name, character, kind). The
 * queries map a name through KeyFromName and read that key's per-frame state from the input layer.
 */
#include "core/key_list.h"

#include <iterator>
#include <lua.hpp>

#include "core/script_state.h"
#include "diag/debug.h"
#include "vorl/keys.h"

static const char kLogModule[] = "core";

namespace {
struct NamedKey {
  const char* name;
  int index;
};

// Names UI_Key reports, in the order they are compared. Letters, digits and
// '`' are named by their own character in between the two runs.
constexpr NamedKey kEventNamesBeforeChars[] = {
    {"mouse_left", keys::kMouseLeft},
    {"mouse_right", keys::kMouseRight},
    {"mouse_middle", keys::kMouseMiddle},
    {"mouse_wheel_up", keys::kMouseWheelUp},
    {"mouse_wheel_down", keys::kMouseWheelDown},
    {"arrow_left", keys::kArrowLeft},
    {"arrow_right", keys::kArrowRight},
    {"arrow_up", keys::kArrowUp},
    {"arrow_down", keys::kArrowDown},
};
static_assert(std::size(kEventNamesBeforeChars) == 9);
constexpr NamedKey kEventNamesAfterChars[] = {
    {"f2", keys::kF1 + 1},   {"delete", keys::kDelete}, {"printscreen", keys::kPrintScreen},
    {"enter", keys::kEnter}, {"escape", keys::kEscape},
};
static_assert(std::size(kEventNamesAfterChars) == 5);

// Names the key queries accept, in the order they are compared.
constexpr NamedKey kQueryNames[] = {
    {"arrow_left", keys::kArrowLeft},
    {"arrow_right", keys::kArrowRight},
    {"arrow_up", keys::kArrowUp},
    {"arrow_down", keys::kArrowDown},
    {"enter", keys::kEnter},
    {"mouse_left", keys::kMouseLeft},
    {"mouse_right", keys::kMouseRight},
    {"mouse_middle", keys::kMouseMiddle},
    {"mouse_wheel_up", keys::kMouseWheelUp},
    {"mouse_wheel_down", keys::kMouseWheelDown},
    {"shift", keys::kShiftLeft},
    {"shift_left", keys::kShiftLeft},
    {"shift_right", keys::kShiftRight},
    {"ctrl", keys::kCtrlLeft},
    {"printscreen", keys::kPrintScreen},
    {"escape", keys::kEscape},
};
static_assert(std::size(kQueryNames) == 16);

// Event kinds by the event's type number.
constexpr const char* kKindNames[] = {"nothing", "release", "press", "press_repeat",
                                      "press_double"};
static_assert(std::size(kKindNames) == 5);

// Returns the name of the first entry whose index, as a key with second field -1, equals `key`, or
// nullptr when no entry does.
template <std::size_t N>
const char* FindName(const NamedKey (&table)[N], VorlKey key) {
  for (const NamedKey& entry : table) {
    if (key == VorlKey(entry.index, -1)) return entry.name;
  }
  return nullptr;
}

bool IsCharacterNamed(int index) {
  return (index >= 'a' && index <= 'z') || (index >= '0' && index <= '9') || index == '`';
}
}  // namespace

// Later lookups overwrite earlier ones: the after-table beats the character, which beats the
// before-table. A keyboard key with index 'q' gives "q", and a key found nowhere gives "".
std::string EventNameOfKey(VorlKey key) {
  std::string name;
  if (const char* found = FindName(kEventNamesBeforeChars, key)) name = found;
  if (key.IsKeyboardKey() && IsCharacterNamed(key.index)) name = std::string(1, char(key.index));
  if (const char* found = FindName(kEventNamesAfterChars, key)) name = found;
  return name;
}

const char* EventKindName(int type) {
  // Any type outside 0..4, negative ones included, gives "". Type 2 gives "press".
  return type >= 0 && type < static_cast<int>(std::size(kKindNames)) ? kKindNames[type] : "";
}

void KeyList::OnKeyEvent(const KeyEvent& event) {
  // Only the first key of an event is named.
  const VorlKey key = event.keys.empty() ? VorlKey(-2, -1) : event.keys.front();
  const std::string name = EventNameOfKey(key);
  const char ascii = input()->GetAsciiValue(key);
  const std::string character = ascii ? std::string(1, ascii) : std::string();
  // A key with neither a name nor a character is not sent to the scripts.
  if (name.empty() && character.empty()) return;

  // Four arguments follow generic_wrap: UI_Key, the name or nil, the character or nil, and the
  // kind text.
  PushWrapped(L, "UI_Key");
  name.empty() ? lua_pushnil(L) : lua_pushstring(L, name.c_str());
  character.empty() ? lua_pushnil(L) : lua_pushstring(L, character.c_str());
  lua_pushstring(L, EventKindName(event.type));
  // A failing UI_Key logs its error, lets the scripts save, and then stops the program.
  if (!ProtectedCall(L, 4, 0)) {
    LogScriptErrorAndSave();
    CHECK(0);
  }
}

// Exact names are tried first. Any other name stands for the key of its first byte, read as signed
// char, so "x" is 'x' and an unlisted "space" becomes 's'.
VorlKey KeyFromName(const std::string& id) {
  CHECK(id.size() > 0);
  for (const NamedKey& entry : kQueryNames) {
    if (id == entry.name) return VorlKey(entry.index, -1);
  }
  return VorlKey(static_cast<signed char>(id[0]), -1);
}

bool IsKeyDownFrame(const std::string& key) {
  // A key with no state counts as neither down nor pressed.
  const KeyState* state = input()->GetKeyState(KeyFromName(key));
  return state && state->down_this_frame;
}

bool WasKeyPressed_Frame(const std::string& key) {
  const KeyState* state = input()->GetKeyState(KeyFromName(key));
  return state && state->pressed_this_frame;
}

int GetMouseX() { return input()->GetMouseX(); }
int GetMouseY() { return input()->GetMouseY(); }
void ShowMouseCursor(bool shown) { input()->ShowMouseCursor(shown); }
