#include "core/screenshot.h"

#include <epoxy/gl.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "vorl/log.h"
#include "vorl/window.h"

static const char kLogModule[] = "core";

namespace {

// libpng reports errors by jumping back here; nothing in this frame changes
// after setjmp, so nothing can be clobbered.
bool WritePng(FILE* file, png_structp png, png_infop info, int width, int height, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

// Reads the frame packed tightly into `pixels`, whatever pixel-store state
// the scripts left through gl.PixelStore: a longer row length or skipped
// rows would otherwise make OpenGL write past the buffer.
void ReadFrame(int width, int height, png_byte* pixels) {
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SWAP_BYTES, GL_FALSE);
  glPixelStorei(GL_PACK_LSB_FIRST, GL_FALSE);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
  glPopClientAttrib();
}

}  // namespace

bool ScreenshotTo(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;

  GLint previous_read_buffer = GL_BACK;
  glGetIntegerv(GL_READ_BUFFER, &previous_read_buffer);
  glReadBuffer(window()->PresentedFrameBuffer());
  const int width = window()->GetWidth();
  const int height = window()->GetHeight();
  LOGF("screeny %dx%d\n", width, height);
  if (width <= 0 || height <= 0) {
    std::fclose(file);
    std::remove(path.c_str());
    return false;
  }

  const std::size_t row_bytes = static_cast<std::size_t>(width) * 4;
  std::vector<png_byte> pixels(row_bytes * static_cast<std::size_t>(height));
  // OpenGL reads bottom-up; the PNG's first row is the top of the screen.
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int k = 0; k < height; ++k) {
    rows[static_cast<std::size_t>(k)] =
        &pixels[static_cast<std::size_t>(height - 1 - k) * row_bytes];
  }
  ReadFrame(width, height, pixels.data());
  glReadBuffer(static_cast<GLenum>(previous_read_buffer));  // gl.ReadPixels reads as before

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
  const bool written = info != nullptr && WritePng(file, png, info, width, height, rows.data());
  png_destroy_write_struct(&png, &info);
  // Buffered bytes that can't be flushed leave a broken file behind.
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return true;
  std::remove(path.c_str());  // no half-written image stays behind
  return false;
}
