// Shelf packing of glyph images into power-of-two alpha textures.
#include "vorl/glyph_atlas.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "vorl/gl_unpack_state.h"
#include "vorl/power_of_two.h"

namespace vorl {

namespace {

// New pages start this many rows high, or square if they are narrower, and double as shelves fill.
constexpr int kInitialPageHeight = 64;
// Empty texels between glyphs keep linear filtering from bleeding neighbours in.
constexpr int kGap = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(int page_width) : page_width_(page_width) {}

GlyphAtlas::~GlyphAtlas() {
  for (Page& page : pages_) {
    if (page.gl_id != 0) glDeleteTextures(1, &page.gl_id);
  }
}

GlyphAtlas::Slot GlyphAtlas::Add(int width, int height, const std::uint8_t* alpha) {
  Slot slot;
  // Only the newest page is tried. Earlier pages are never revisited, so gaps left in them stay
  // empty.
  if (pages_.empty() || !Place(pages_.back(), width, height, &slot)) {
    // A glyph wider than the usual page gets a page of its own size.
    Page& page = AddPage(std::max(page_width_, NextPowerOfTwo(std::max(width, height) + kGap)));
    // The result is ignored because the new page was sized from the glyph's larger side plus the
    // gap.
    Place(page, width, height, &slot);
  }
  // The glyph always lands on the last page, whether it fit there or a page was just added.
  slot.page = GetPageCount() - 1;
  Page& page = pages_.back();
  // Copied row by row because the page's stride is its own width, not the glyph's.
  for (int row = 0; row < height; ++row) {
    std::memcpy(&page.alpha[(slot.y + row) * page.width + slot.x], alpha + row * width, width);
  }
  page.dirty = true;
  return slot;
}

bool GlyphAtlas::Place(Page& page, int width, int height, Slot* slot) {
  if (width + kGap > page.width) return false;
  // When the row is full, a new shelf starts below the tallest glyph of the current one.
  if (page.shelf_x + width + kGap > page.width) {
    page.shelf_y += page.shelf_height;
    page.shelf_x = 0;
    page.shelf_height = 0;
  }
  // Example: a 256-wide page at 64 rows grows to 128 and then 256 rows. It never grows past
  // square, and then Place fails.
  while (page.shelf_y + height + kGap > page.height) {
    if (page.height >= page.width) return false;
    page.height *= 2;
    // Rows are stored top to bottom with a fixed stride, so resizing keeps the existing glyphs in
    // place and zeroes the new rows.
    page.alpha.resize(static_cast<std::size_t>(page.width) * page.height, 0);
  }
  slot->x = page.shelf_x;
  slot->y = page.shelf_y;
  page.shelf_x += width + kGap;
  page.shelf_height = std::max(page.shelf_height, height + kGap);
  return true;
}

GlyphAtlas::Page& GlyphAtlas::AddPage(int width) {
  Page& page = pages_.emplace_back();
  page.width = width;
  page.height = std::min(width, kInitialPageHeight);
  page.alpha.assign(static_cast<std::size_t>(page.width) * page.height, 0);
  return page;
}

void GlyphAtlas::Upload() {
  // Most frames change no page: the unpack state is touched only for uploads.
  if (std::none_of(pages_.begin(), pages_.end(), [](const Page& page) { return page.dirty; })) {
    return;
  }
  // The alignment is 1 because alpha rows use one byte per texel.
  ScopedUnpackState unpack(1);
  for (Page& page : pages_) {
    if (!page.dirty) continue;
    if (page.gl_id == 0) {
      glGenTextures(1, &page.gl_id);
      glBindTexture(GL_TEXTURE_2D, page.gl_id);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
      glBindTexture(GL_TEXTURE_2D, page.gl_id);
    }
    // The whole page is sent each time, which also covers a page that grew taller since its last
    // upload.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, page.width, page.height, 0, GL_ALPHA,
                 GL_UNSIGNED_BYTE, page.alpha.data());
    page.dirty = false;
  }
}

}  // namespace vorl
