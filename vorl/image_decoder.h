// Turns encoded image bytes into pixels. The library's image code talks only to
// this interface; its one implementation lives in vorl/sdl/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorl {

struct DecodedImage {
  int width = 0;
  int height = 0;
  // Rows of `width` pixels, top row first; bytes red, green, blue, alpha.
  std::vector<std::uint8_t> rgba;
};

// PNG or JPEG. False when the bytes hold no complete image.
bool DecodeImage(const std::uint8_t* data, std::size_t size, DecodedImage* image);

}  // namespace vorl
