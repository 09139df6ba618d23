// The glyphs of one font at one pixel size. Metrics are read from FreeType on
// first use of a character, without OpenGL; the glyph image is rasterised
// into the atlas once, when the glyph is first drawn.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "vorl/glyph_atlas.h"

namespace vorl {

class GlyphSet {
 public:
  GlyphSet(FT_Face face, int pixels);
  ~GlyphSet();
  GlyphSet(const GlyphSet&) = delete;
  GlyphSet& operator=(const GlyphSet&) = delete;

  struct Glyph {
    unsigned index = 0;  // FreeType glyph index
    float advance = 0;   // pixels
    // Known once rasterised: the image's offset from the pen on the baseline
    // (top counts upwards), its size and its place in the atlas.
    bool rasterised = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    GlyphAtlas::Slot slot;
  };

  // The glyph of a Unicode character; its number stays valid for the set's life.
  int Find(std::uint32_t codepoint);
  const Glyph& Get(int glyph) const { return glyphs_[glyph]; }
  void Rasterise(int glyph);

  int GetPixels() const { return pixels_; }
  int GetAscender() const { return ascender_; }
  int GetLineHeight() const { return line_height_; }
  GlyphAtlas& atlas() { return atlas_; }

 private:
  FT_Face face_;
  FT_Size size_ = nullptr;
  int pixels_;
  int ascender_ = 0;
  int line_height_ = 0;
  GlyphAtlas atlas_;
  std::unordered_map<std::uint32_t, int> by_codepoint_;
  std::vector<Glyph> glyphs_;
};

}  // namespace vorl
