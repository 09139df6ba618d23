// The inside of a Font: the FreeType face over the font file's bytes and one
// glyph set per pixel size in use.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "vorl/font.h"
#include "vorl/glyph_set.h"

struct Font::Impl {
  Impl() = default;
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // The glyphs at `pixels` height, made on first use.
  vorl::GlyphSet& Size(int pixels);

  // FreeType reads the face from these bytes for as long as it lives.
  std::vector<std::uint8_t> bytes;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::map<int, std::unique_ptr<vorl::GlyphSet>> sizes;
};
