// Translation of SDL keycodes to the library's key indices (vorl/keys.h).
#pragma once

#include <SDL_keycode.h>

namespace vorl {

// The key index for an SDL keycode, or -1 for a key the library doesn't know.
int VorlKeyFromSdlKeycode(SDL_Keycode keycode);

}  // namespace vorl
