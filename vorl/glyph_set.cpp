// Glyph metrics and rasterisation of one font size with FreeType.
#include "vorl/glyph_set.h"

#include "vorl/log.h"

static const char kLogModule[] = "vorl";

namespace vorl {

namespace {

// Pages wide enough for a few lines of glyphs of the size.
int PageWidthFor(int pixels) {
  // Example: for 24 pixels, 256 < 384 so the width becomes 512 and stops there. Widths stay
  // between 256 and 2048.
  int width = 256;
  while (width < pixels * 16 && width < 2048) width *= 2;
  return width;
}

// Rounds a 26.6 fixed-point value up: 640 gives 10 and 641 gives 11.
int CeilPixels(FT_Pos pos26_6) { return static_cast<int>((pos26_6 + 63) >> 6); }

// The FreeType bitmap as one byte of coverage per pixel, tight rows.
std::vector<std::uint8_t> CoverageOf(const FT_Bitmap& bitmap) {
  const int width = static_cast<int>(bitmap.width);
  const int rows = static_cast<int>(bitmap.rows);
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * rows, 0);
  // A negative pitch means the rows are stored bottom-up from `buffer`.
  const std::uint8_t* top =
      bitmap.pitch < 0 && rows > 0 ? bitmap.buffer - (rows - 1) * bitmap.pitch : bitmap.buffer;
  for (int y = 0; y < rows; ++y) {
    const std::uint8_t* row = top + y * bitmap.pitch;
    for (int x = 0; x < width; ++x) {
      // Mono bitmaps pack eight pixels per byte, high bit first. Other pixel modes leave zero
      // coverage.
      if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        coverage[y * width + x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
      } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        coverage[y * width + x] = row[x];
      }
    }
  }
  return coverage;
}

}  // namespace

// The face is shared across sizes, so each set owns its own FT_Size and activates it before every
// load.
GlyphSet::GlyphSet(FT_Face face, int pixels)
    : face_(face), pixels_(pixels), atlas_(PageWidthFor(pixels)) {
  if (FT_New_Size(face_, &size_) != 0) {
    size_ = nullptr;
    LOGF("cannot create a font size of %d pixels\n", pixels);
    return;
  }
  FT_Activate_Size(size_);
  if (FT_Set_Pixel_Sizes(face_, 0, pixels) != 0) {
    LOGF("font has no size of %d pixels\n", pixels);
  }
  ascender_ = CeilPixels(size_->metrics.ascender);
  line_height_ = CeilPixels(size_->metrics.height);
  // Falls back to the nominal size when the face reports no line height.
  if (line_height_ <= 0) line_height_ = pixels;
}

GlyphSet::~GlyphSet() {
  if (size_) FT_Done_Size(size_);
}

int GlyphSet::Find(std::uint32_t codepoint) {
  auto found = by_codepoint_.find(codepoint);
  if (found != by_codepoint_.end()) return found->second;
  // Unknown characters are cached too. FreeType gives index 0 for them, and a failed load leaves
  // the advance at 0.
  Glyph glyph;
  glyph.index = FT_Get_Char_Index(face_, codepoint);
  if (size_ && FT_Activate_Size(size_) == 0 &&
      FT_Load_Glyph(face_, glyph.index, FT_LOAD_DEFAULT) == 0) {
    glyph.advance = static_cast<float>(face_->glyph->advance.x) / 64.0f;
  }
  // A number is an index into glyphs_, which only grows, so it stays valid.
  const int number = static_cast<int>(glyphs_.size());
  glyphs_.push_back(glyph);
  by_codepoint_.emplace(codepoint, number);
  return number;
}

void GlyphSet::Rasterise(int number) {
  Glyph& glyph = glyphs_[number];
  // The glyph is marked first so a failed render isn't retried on every draw.
  if (glyph.rasterised) return;
  glyph.rasterised = true;
  if (!size_ || FT_Activate_Size(size_) != 0 ||
      FT_Load_Glyph(face_, glyph.index, FT_LOAD_RENDER) != 0) {
    return;
  }
  const FT_GlyphSlot slot = face_->glyph;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(slot->bitmap.width);
  glyph.height = static_cast<int>(slot->bitmap.rows);
  // Empty bitmaps keep their metrics but take no atlas space.
  if (glyph.width == 0 || glyph.height == 0) return;
  const std::vector<std::uint8_t> coverage = CoverageOf(slot->bitmap);
  glyph.slot = atlas_.Add(glyph.width, glyph.height, coverage.data());
}

}  // namespace vorl
