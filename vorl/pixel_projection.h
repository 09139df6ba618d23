// The drawing state every frame starts from.
#pragma once

namespace vorl {

// An orthographic projection in window pixels with (0, 0) at the top left,
// an identity modelview (left as the current matrix) and the colour white.
void ResetPixelProjection(int width, int height);

}  // namespace vorl
