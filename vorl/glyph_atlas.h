// Pages of alpha-only glyph images packed in shelves. The pixels are kept in
// memory and reach OpenGL only on Upload, so glyphs can be added without a
// context.
#pragma once

#include <cstdint>
#include <vector>

namespace vorl {

class GlyphAtlas {
 public:
  // `page_width` is a power of two; pages start low and double in height up
  // to square before a new page is opened.
  explicit GlyphAtlas(int page_width);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  struct Slot {
    int page = 0;
    int x = 0;
    int y = 0;
  };
  // Copies a `width` by `height` alpha image (tight rows) into the atlas.
  Slot Add(int width, int height, const std::uint8_t* alpha);

  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  int GetPageWidth(int page) const { return pages_[page].width; }
  int GetPageHeight(int page) const { return pages_[page].height; }
  // Sends changed pages to OpenGL; leaves GL_TEXTURE_2D bound to one of them.
  void Upload();
  unsigned GetTexture(int page) const { return pages_[page].gl_id; }

 private:
  struct Page {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
    int shelf_x = 0;
    int shelf_y = 0;
    int shelf_height = 0;
    unsigned gl_id = 0;
    bool dirty = true;
  };
  // False when the page can't take the rectangle even at full height.
  bool Place(Page& page, int width, int height, Slot* slot);
  Page& AddPage(int width);

  int page_width_;
  std::vector<Page> pages_;
};

}  // namespace vorl
