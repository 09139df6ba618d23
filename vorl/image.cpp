// Images decoded into power-of-two RGBA buffers.
#include "vorl/image.h"

#include <cstring>

#include "vorl/image_decoder.h"
#include "vorl/input_stream.h"
#include "vorl/power_of_two.h"

namespace {

// Larger images can't be textures anywhere and would overflow the buffer size.
constexpr int kMaxSide = 16384;

}  // namespace

// Copies the decoded pixels into the top-left of a zero-filled power-of-two buffer, and the image
// size records the part that is used.
Image* Image::Load(InputStream& stream) {
  std::vector<std::uint8_t> bytes = stream.ReadAll();
  vorl::DecodedImage decoded;
  if (!vorl::DecodeImage(bytes.data(), bytes.size(), &decoded)) return nullptr;
  if (decoded.width <= 0 || decoded.height <= 0 || decoded.width > kMaxSide ||
      decoded.height > kMaxSide) {
    return nullptr;
  }

  Image* image = new Image;
  image->width_ = decoded.width;
  image->height_ = decoded.height;
  image->internal_width_ = vorl::NextPowerOfTwo(decoded.width);
  image->internal_height_ = vorl::NextPowerOfTwo(decoded.height);
  // Example: a 100x60 image becomes 128x64, so each 400-byte source row starts a 512-byte buffer
  // row.
  const std::size_t row_bytes = static_cast<std::size_t>(decoded.width) * 4;
  const std::size_t internal_row_bytes = static_cast<std::size_t>(image->internal_width_) * 4;
  image->pixels_.assign(internal_row_bytes * image->internal_height_, 0);
  // Rows past the decoded height and bytes past each row's end stay zero.
  for (int y = 0; y < decoded.height; ++y) {
    std::memcpy(&image->pixels_[y * internal_row_bytes], &decoded.rgba[y * row_bytes], row_bytes);
  }
  return image;
}
