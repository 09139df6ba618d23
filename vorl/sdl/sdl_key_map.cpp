/*
 * Translates SDL keycodes into the library's key indices through one fixed table of pairs,
 * searched front to back. A keycode the table lacks has no library key and comes back as -1.
 */
#include "vorl/sdl/sdl_key_map.h"

#include <iterator>

#include "vorl/keys.h"

namespace vorl {
namespace {

// One table row, read only by VorlKeyFromSdlKeycode; adding a key means adding a row and raising
// the matching count in the static_assert below.
struct KeyMapping {
  // Matched with == against the keycode of an SDL key event, so it must be a keycode (SDLK_*), not
  // a scancode.
  SDL_Keycode sdl;
  // A vorl/keys.h index or a character code; F-keys and keypad digits are offsets from their first
  // index, so SDLK_F5 becomes keys::kF1 + 4 = 133.
  int vorl;
};

// Letters, digits and punctuation are their unshifted character codes in both
// schemes; SDL reports the same keycode whatever the shift state.
constexpr KeyMapping kKeyMap[] = {
    {SDLK_a, 'a'},
    {SDLK_b, 'b'},
    {SDLK_c, 'c'},
    {SDLK_d, 'd'},
    {SDLK_e, 'e'},
    {SDLK_f, 'f'},
    {SDLK_g, 'g'},
    {SDLK_h, 'h'},
    {SDLK_i, 'i'},
    {SDLK_j, 'j'},
    {SDLK_k, 'k'},
    {SDLK_l, 'l'},
    {SDLK_m, 'm'},
    {SDLK_n, 'n'},
    {SDLK_o, 'o'},
    {SDLK_p, 'p'},
    {SDLK_q, 'q'},
    {SDLK_r, 'r'},
    {SDLK_s, 's'},
    {SDLK_t, 't'},
    {SDLK_u, 'u'},
    {SDLK_v, 'v'},
    {SDLK_w, 'w'},
    {SDLK_x, 'x'},
    {SDLK_y, 'y'},
    {SDLK_z, 'z'},

    {SDLK_0, '0'},
    {SDLK_1, '1'},
    {SDLK_2, '2'},
    {SDLK_3, '3'},
    {SDLK_4, '4'},
    {SDLK_5, '5'},
    {SDLK_6, '6'},
    {SDLK_7, '7'},
    {SDLK_8, '8'},
    {SDLK_9, '9'},

    {SDLK_BACKQUOTE, '`'},
    {SDLK_MINUS, '-'},
    {SDLK_EQUALS, '='},
    {SDLK_LEFTBRACKET, '['},
    {SDLK_RIGHTBRACKET, ']'},
    {SDLK_BACKSLASH, '\\'},
    {SDLK_SEMICOLON, ';'},
    {SDLK_QUOTE, '\''},
    {SDLK_COMMA, ','},
    {SDLK_PERIOD, '.'},
    {SDLK_SLASH, '/'},

    {SDLK_SPACE, keys::kSpace},
    {SDLK_BACKSPACE, keys::kBackspace},
    {SDLK_TAB, keys::kTab},
    {SDLK_RETURN, keys::kEnter},
    {SDLK_ESCAPE, keys::kEscape},

    {SDLK_F1, keys::kF1},
    {SDLK_F2, keys::kF1 + 1},
    {SDLK_F3, keys::kF1 + 2},
    {SDLK_F4, keys::kF1 + 3},
    {SDLK_F5, keys::kF1 + 4},
    {SDLK_F6, keys::kF1 + 5},
    {SDLK_F7, keys::kF1 + 6},
    {SDLK_F8, keys::kF1 + 7},
    {SDLK_F9, keys::kF1 + 8},
    {SDLK_F10, keys::kF1 + 9},
    {SDLK_F11, keys::kF1 + 10},
    {SDLK_F12, keys::kF12},

    {SDLK_HOME, keys::kHome},
    {SDLK_END, keys::kEnd},
    {SDLK_PAGEUP, keys::kPageUp},
    {SDLK_PAGEDOWN, keys::kPageDown},
    {SDLK_INSERT, keys::kInsert},
    {SDLK_DELETE, keys::kDelete},
    {SDLK_PAUSE, keys::kPause},
    {SDLK_CAPSLOCK, keys::kCapsLock},
    {SDLK_NUMLOCKCLEAR, keys::kNumLock},
    {SDLK_SCROLLLOCK, keys::kScrollLock},
    {SDLK_PRINTSCREEN, keys::kPrintScreen},

    {SDLK_LSHIFT, keys::kShiftLeft},
    {SDLK_RSHIFT, keys::kShiftRight},
    {SDLK_LCTRL, keys::kCtrlLeft},
    {SDLK_RCTRL, keys::kCtrlRight},
    {SDLK_LALT, keys::kAltLeft},
    {SDLK_RALT, keys::kAltRight},
    {SDLK_LGUI, keys::kSuperLeft},
    {SDLK_RGUI, keys::kSuperRight},
    {SDLK_APPLICATION, keys::kMenu},

    {SDLK_RIGHT, keys::kArrowRight},
    {SDLK_LEFT, keys::kArrowLeft},
    {SDLK_UP, keys::kArrowUp},
    {SDLK_DOWN, keys::kArrowDown},

    {SDLK_KP_0, keys::kKeypad0},
    {SDLK_KP_1, keys::kKeypad0 + 1},
    {SDLK_KP_2, keys::kKeypad0 + 2},
    {SDLK_KP_3, keys::kKeypad0 + 3},
    {SDLK_KP_4, keys::kKeypad0 + 4},
    {SDLK_KP_5, keys::kKeypad0 + 5},
    {SDLK_KP_6, keys::kKeypad0 + 6},
    {SDLK_KP_7, keys::kKeypad0 + 7},
    {SDLK_KP_8, keys::kKeypad0 + 8},
    {SDLK_KP_9, keys::kKeypad0 + 9},
    {SDLK_KP_PERIOD, keys::kKeypadPeriod},
    {SDLK_KP_DIVIDE, keys::kKeypadDivide},
    {SDLK_KP_MULTIPLY, keys::kKeypadMultiply},
    {SDLK_KP_MINUS, keys::kKeypadMinus},
    {SDLK_KP_PLUS, keys::kKeypadPlus},
    {SDLK_KP_ENTER, keys::kKeypadEnter},
    {SDLK_KP_EQUALS, keys::kKeypadEquals},
};
// 26 letters, 10 digits, 11 punctuation keys, 5 editing keys, 12 function
// keys, 11 navigation and lock keys, 9 modifiers, 4 arrows, 17 keypad keys.
static_assert(std::size(kKeyMap) == 26 + 10 + 11 + 5 + 12 + 11 + 9 + 4 + 17);

}  // namespace

// Linear scan over all 105 rows in table order, so an unlisted keycode costs the full 105
// comparisons; letters, listed first, are found soonest.
int VorlKeyFromSdlKeycode(SDL_Keycode keycode) {
  for (const KeyMapping& mapping : kKeyMap) {
    // First match wins: SDLK_KP_3 gives keys::kKeypad0 + 3 = 173, and SDLK_a gives 'a', which is
    // 97.
    if (mapping.sdl == keycode) return mapping.vorl;
  }
  // Keys with no row, such as F13 or the keypad comma, end here; -1 is no index in vorl/keys.h.
  return -1;
}

}  // namespace vorl
