// The characters keys type on a US keyboard layout.
#pragma once

namespace vorl {

// The character that the key with `index` types with the given modifier
// state, 0 when it types none. Caps lock affects letters only.
char KeyCharacter(int index, bool shift, bool caps_lock);

}  // namespace vorl
