// Image decoding on SDL2_image.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "vorl/image_decoder.h"

namespace vorl {

bool DecodeImage(const std::uint8_t* data, std::size_t size, DecodedImage* image) {
  if (size == 0) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return false;
  SDL_Surface* decoded = IMG_Load_RW(rw, 1);
  if (!decoded) return false;
  // RGBA32 names the byte order red, green, blue, alpha on every host.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) return false;

  image->width = rgba->w;
  image->height = rgba->h;
  const std::size_t row_bytes = static_cast<std::size_t>(rgba->w) * 4;
  image->rgba.resize(row_bytes * rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image->rgba[y * row_bytes],
                static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, row_bytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace vorl
