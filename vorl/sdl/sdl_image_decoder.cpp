// Image decoding on SDL2_image.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "vorl/image_decoder.h"

namespace vorl {

namespace {

// The decoders accept some files that were cut short: libjpeg fills a cut-off
// scan with grey, and a PNG decodes without its end chunk. A JPEG counts as
// complete with its end marker after the last scan start (inside scan data a
// 0xff byte is never followed by either marker code), a PNG with its constant
// end chunk.
bool IsCutOff(const std::uint8_t* data, std::size_t size) {
  static const std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  static const std::uint8_t kPngEnd[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
  const std::uint8_t* end = data + size;
  if (size >= sizeof kPngSignature &&
      std::equal(std::begin(kPngSignature), std::end(kPngSignature), data)) {
    return std::search(data, end, std::begin(kPngEnd), std::end(kPngEnd)) == end;
  }
  if (size < 2 || data[0] != 0xff || data[1] != 0xd8) return false;
  const std::uint8_t kScanStart[] = {0xff, 0xda};
  const std::uint8_t kImageEnd[] = {0xff, 0xd9};
  const std::uint8_t* last_scan = std::find_end(data, end, kScanStart, kScanStart + 2);
  return last_scan == end || std::search(last_scan, end, kImageEnd, kImageEnd + 2) == end;
}

}  // namespace

bool DecodeImage(const std::uint8_t* data, std::size_t size, DecodedImage* image) {
  if (size == 0 || IsCutOff(data, size)) return false;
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
