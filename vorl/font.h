// A TrueType font, rasterised with FreeType into cached glyph textures.
#pragma once

#include <memory>

class InputStream;

class Font {
 public:
  // Null when the stream holds no font FreeType can read.
  static Font* Load(InputStream& stream);
  ~Font();

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  explicit Font(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};
