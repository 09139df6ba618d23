// Pixel uploads that don't depend on the unpack settings a script left behind.
#pragma once

#include <epoxy/gl.h>

namespace vorl {

// Sets tightly packed rows with the given alignment for the scope's uploads,
// then restores the previous pixel-store state.
class ScopedUnpackState {
 public:
  explicit ScopedUnpackState(int alignment) {
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
  }
  ~ScopedUnpackState() { glPopClientAttrib(); }
  ScopedUnpackState(const ScopedUnpackState&) = delete;
  ScopedUnpackState& operator=(const ScopedUnpackState&) = delete;
};

}  // namespace vorl
