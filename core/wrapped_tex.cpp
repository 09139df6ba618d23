/*
 * Pairs a decoded Image with its OpenGL Texture under a script-visible name, and WrappedTex owns
 * and deletes both. LoadTexture tries PNG and then JPEG, and builds the texture with linear
 * filtering. SetTexture binds it and resets the texture matrix, and SetNoTexture undoes that
 * state. GetPixel reads straight from the image's pixel buffer.
 */
#include "core/wrapped_tex.h"

#include <epoxy/gl.h>

#include <lua.hpp>

#include "diag/debug.h"
#include "vorl/image.h"
#include "vorl/input_stream.h"
#include "vorl/log.h"
#include "vorl/texture.h"

static const char kLogModule[] = "core";

namespace {
Image* LoadImage(const std::string& path) {
  InputStream stream(path);
  return Image::Load(stream);
}
}  // namespace

WrappedTex::WrappedTex(Image* image_in, Texture* tex_in, const std::string& name_in)
    : tex(tex_in), image(image_in), name(name_in) {}

WrappedTex::~WrappedTex() {
  delete tex;
  delete image;
}

int WrappedTex::GetWidth() const { return image->GetWidth(); }
int WrappedTex::GetHeight() const { return image->GetHeight(); }
int WrappedTex::GetInternalWidth() const { return image->GetInternalWidth(); }
int WrappedTex::GetInternalHeight() const { return image->GetInternalHeight(); }

void WrappedTex::SetTexture() {
  Texture* texture = tex;  // the name the check's text gives it
  VORL_ASSERT(texture->gl_id_);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture->gl_id_);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  // Shifts the texture coordinates by half a texel of the internal (padded) size, e.g. -0.5/256
  // for an internal width of 256.
  glTranslatef(-0.5f / static_cast<float>(image->GetInternalWidth()),
               -0.5f / static_cast<float>(image->GetInternalHeight()), 0);
  glMatrixMode(GL_MODELVIEW);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

unsigned long WrappedTex::GetPixel(int x, int y) const {
  const WrappedTex* tex = this;  // the name the check's text gives this object
  HARD_ASSERT(x >= 0 && x < tex->GetWidth() && y >= 0 && y < tex->GetHeight());
  const int bytes_per_pixel = image->GetBitsPerPixel() / 8;
  // Rows are internal-width long, so the offset uses that width. Example: (3, 2) with internal
  // width 64 and 4 bytes per pixel is byte (3 + 128) * 4 = 524.
  const std::uint8_t* pixel =
      image->GetPixels() +
      (static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * image->GetInternalWidth()) *
          bytes_per_pixel;
  unsigned long value = 0;
  // Reads the bytes from last to first, so byte 0 ends up lowest: bytes 0x11 0x22 0x33 give
  // 0x332211.
  for (int i = bytes_per_pixel - 1; i >= 0; --i) value = (value << 8) | pixel[i];
  return value;
}

WrappedTex* LoadTexture(const std::string& name) {
  Image* image = LoadImage("data/" + name + ".png");
  if (!image) image = LoadImage("data/" + name + ".jpg");
  if (!image) return nullptr;
  return new WrappedTex(image, new Texture(image, GL_LINEAR, GL_LINEAR), name);
}

void SetNoTexture() {
  glDisable(GL_TEXTURE_2D);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
}

void WrappedTexToString(lua_State* L, WrappedTex& tex) {
  const std::string text = "<texture \"" + tex.GetName() + "\">";
  lua_pushlstring(L, text.data(), text.size());
}
