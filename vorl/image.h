// Decoded images: 32-bit RGBA pixels (bytes red, green, blue, alpha) in a
// buffer whose sizes are rounded up to powers of two. The buffer's row length
// is the internal width; pixels outside the image are transparent black.
#pragma once

#include <cstdint>
#include <vector>

class InputStream;

class Image {
 public:
  // PNG or JPEG; null when the stream holds no image that decodes.
  static Image* Load(InputStream& stream);

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetInternalWidth() const { return internal_width_; }
  int GetInternalHeight() const { return internal_height_; }
  int GetBitsPerPixel() const { return 32; }
  const std::uint8_t* GetPixels() const { return pixels_.data(); }
  std::size_t GetPixelBytes() const { return pixels_.size(); }

 private:
  Image() = default;
  int width_ = 0, height_ = 0, internal_width_ = 0, internal_height_ = 0;
  std::vector<std::uint8_t> pixels_;
};
