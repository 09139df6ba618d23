/*
 * Sets window-pixel coordinates with y growing downward by swapping glOrtho's bottom and top
 * arguments.
 */
#include "vorl/pixel_projection.h"

#include <epoxy/gl.h>

namespace vorl {

void ResetPixelProjection(int width, int height) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glColor4f(1, 1, 1, 1);
}

}  // namespace vorl
