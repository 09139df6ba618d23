// Breaking text into lines and glyphs, and drawing the result.
#include "vorl/text_layout.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "vorl/font_impl.h"
#include "vorl/plain_drawing.h"

namespace vorl {

namespace {

// The upper limit of the pixel size requested from a font.
constexpr int kMaxPixels = 512;
constexpr char kMarkupMark = '\x01';
constexpr std::size_t kColorCodeLength = 11;  // mark, 'C', eight hex digits, mark

struct Item {
  enum Kind { kGlyph, kSpace, kBreak };
  Kind kind = kGlyph;
  int glyph = 0;
  float advance = 0;
  Color color;
};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A colour code at `text[at]`; false when there is none.
bool ParseColorCode(const std::string& text, std::size_t at, Color* color) {
  // The length check comes first, so the indexing below stays inside the string; callers pass at <
  // text.size(), so the subtraction cannot wrap.
  if (text.size() - at < kColorCodeLength || text[at] != kMarkupMark || text[at + 1] != 'C' ||
      text[at + kColorCodeLength - 1] != kMarkupMark) {
    return false;
  }
  float channels[4];
  for (int channel = 0; channel < 4; ++channel) {
    const int high = HexValue(text[at + 2 + channel * 2]);
    const int low = HexValue(text[at + 3 + channel * 2]);
    if (high < 0 || low < 0) return false;
    // Each pair of hex digits becomes one channel from 0 to 1. Example: "FF8000C0" gives 1.0,
    // 0.502, 0.0 and 0.753.
    channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  *color = Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

// The character at `*at`, moving past it. Bytes that aren't UTF-8 stand for
// themselves (Latin-1).
std::uint32_t NextCodepoint(const std::string& text, std::size_t* at) {
  const auto lead = static_cast<unsigned char>(text[*at]);
  int extra = 0;
  // Lead bytes C0–DF, E0–EF and F0–F7 start 2-, 3- and 4-byte sequences. Continuation bytes and
  // F8–FF read as single characters.
  if (lead >= 0xC0 && lead < 0xE0) {
    extra = 1;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    extra = 2;
  } else if (lead >= 0xF0 && lead < 0xF8) {
    extra = 3;
  }
  // A sequence cut off by the end of the text yields its lead byte as a Latin-1 character.
  if (extra == 0 || *at + extra >= text.size()) {
    ++*at;
    return lead;
  }
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07. Example: C3 A9 gives (0x03 << 6) |
  // 0x29 = 0xE9.
  std::uint32_t codepoint = lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[*at + i]);
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte is consumed, so the byte that broke the sequence is read again as the
      // next character.
      ++*at;
      return lead;
    }
    codepoint = (codepoint << 6) | (next & 0x3F);
  }
  *at += extra + 1;
  return codepoint;
}

std::vector<Item> ItemsOf(const std::string& text, bool markup, const Color& start_color,
                          GlyphSet& glyphs) {
  std::vector<Item> items;
  Color color = start_color;
  for (std::size_t at = 0; at < text.size();) {
    if (markup && ParseColorCode(text, at, &color)) {
      at += kColorCodeLength;
      continue;
    }
    const std::uint32_t codepoint = NextCodepoint(text, &at);
    Item item;
    item.color = color;
    if (codepoint == '\n') {
      item.kind = Item::kBreak;
    } else if (codepoint == ' ' || codepoint == '\t') {
      item.kind = Item::kSpace;
      item.glyph = glyphs.Find(' ');
    } else if (codepoint < 0x20) {
      // Other control characters, including a mark that starts no valid colour code, are dropped.
      continue;
    } else {
      item.glyph = glyphs.Find(codepoint);
    }
    item.advance = glyphs.Get(item.glyph).advance;
    // A break stays as an item so the line loop can end a line there, but it takes no horizontal
    // space.
    if (item.kind == Item::kBreak) item.advance = 0;
    items.push_back(item);
  }
  return items;
}

// Places items [begin, end) as the next line of the layout.
void PlaceLine(const std::vector<Item>& items, std::size_t begin, std::size_t end,
               const GlyphSet& glyphs, TextFrame::Layout* layout) {
  // Line n's baseline is the ascender plus n line heights, measured from the layout's top.
  const float baseline =
      static_cast<float>(glyphs.GetAscender() + layout->line_count * glyphs.GetLineHeight());
  float pen = 0;
  float line_width = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (items[i].kind == Item::kGlyph) {
      layout->quads.push_back({pen, baseline, items[i].glyph, items[i].color});
      // line_width stops at the end of the last glyph, so trailing spaces do not widen the layout.
      line_width = pen + items[i].advance;
    }
    pen += items[i].advance;
  }
  ++layout->line_count;
  // The layout width is the widest line, rounded up to whole pixels.
  layout->width = std::max(layout->width, static_cast<int>(std::ceil(line_width)));
}

}  // namespace

void LayOutText(const std::string& text, const TextStyle& style, bool markup, int wrap_width,
                TextFrame::Layout* layout) {
  *layout = TextFrame::Layout();
  if (!style.font) return;
  // The size is rounded and clamped to 1..512, so 20.4 uses 20 px and 0 uses 1 px.
  const int pixels = std::clamp(static_cast<int>(std::lround(style.size)), 1, kMaxPixels);
  GlyphSet& glyphs = style.font->impl()->Size(pixels);
  layout->glyphs = &glyphs;
  const std::vector<Item> items = ItemsOf(text, markup, style.color, glyphs);
  // Text that yields no items leaves line_count, width and height at 0, but glyphs is already set.
  if (items.empty()) return;

  const std::size_t count = items.size();
  std::size_t begin = 0;
  while (true) {
    float pen = 0;
    bool has_glyph = false;
    // Only a space that follows a glyph is recorded, so leading spaces never become a wrap point.
    std::size_t last_space = count;  // the last space after a glyph on this line
    std::size_t end = begin;
    for (; end < count && items[end].kind != Item::kBreak; ++end) {
      const Item& item = items[end];
      if (item.kind == Item::kSpace) {
        if (has_glyph) last_space = end;
      } else if (wrap_width > 0 && has_glyph && pen + item.advance > wrap_width) {
        break;
      } else {
        has_glyph = true;
      }
      pen += item.advance;
    }
    if (end == count) {
      PlaceLine(items, begin, end, glyphs, layout);
      break;
    }
    if (items[end].kind == Item::kBreak) {
      PlaceLine(items, begin, end, glyphs, layout);
      begin = end + 1;
      continue;
    }
    // Wrapped: between words when the line has a space, else inside the word.
    if (last_space != count) end = last_space;
    PlaceLine(items, begin, end, glyphs, layout);
    // Without a space, the line ends before the overflowing glyph, which starts the next line.
    begin = end;
    while (begin < count && items[begin].kind == Item::kSpace) ++begin;
  }
  // The height counts full line heights, including lines left empty by consecutive breaks.
  layout->height = layout->line_count * glyphs.GetLineHeight();
}

namespace {
// The state DrawLayout changes, put back as it was when it goes out of scope.
class SavedTextState {
 public:
  SavedTextState() : texture_2d_(glIsEnabled(GL_TEXTURE_2D)), blend_(glIsEnabled(GL_BLEND)) {
    glGetIntegerv(GL_BLEND_SRC, &blend_src_);
    glGetIntegerv(GL_BLEND_DST, &blend_dst_);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env_mode_);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
    glGetFloatv(GL_CURRENT_COLOR, color_);
  }
  ~SavedTextState() {
    Set(GL_TEXTURE_2D, texture_2d_);
    Set(GL_BLEND, blend_);
    glBlendFunc(static_cast<GLenum>(blend_src_), static_cast<GLenum>(blend_dst_));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, env_mode_);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture_));
    glColor4fv(color_);
  }
  SavedTextState(const SavedTextState&) = delete;
  SavedTextState& operator=(const SavedTextState&) = delete;

 private:
  static void Set(GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); }
  GLboolean texture_2d_, blend_;
  // These defaults remain only if a query does not write its value.
  GLint blend_src_ = GL_ONE, blend_dst_ = GL_ZERO, env_mode_ = GL_MODULATE, texture_ = 0;
  GLfloat color_[4] = {1, 1, 1, 1};
};
}  // namespace

void DrawLayout(const TextFrame::Layout& layout, int x, int y, const Color* color) {
  if (layout.quads.empty()) return;
  GlyphSet& glyphs = *layout.glyphs;
  // Every glyph is rasterised before the atlas is uploaded, so no texture update has to happen
  // once drawing starts.
  for (const TextFrame::Layout::Quad& quad : layout.quads) glyphs.Rasterise(quad.glyph);

  // Only what drawing text changes is saved: pushing whole attribute groups
  // copies every texture unit's state and costs more than the glyphs.
  const ScopedPlainDrawing plain;
  const SavedTextState saved;
  GLint matrix_mode = GL_MODELVIEW;
  glGetIntegerv(GL_MATRIX_MODE, &matrix_mode);
  // A texture matrix left by a script would shift the atlas coordinates.
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glLoadIdentity();
  // The caller's matrix mode is restored, so later matrix calls act on the same stack as before.
  glMatrixMode(matrix_mode);

  GlyphAtlas& atlas = glyphs.atlas();
  atlas.Upload();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  int bound_page = -1;
  for (const TextFrame::Layout::Quad& quad : layout.quads) {
    const GlyphSet::Glyph& glyph = glyphs.Get(quad.glyph);
    // Glyphs with no bitmap, such as a space, are skipped.
    if (glyph.width == 0 || glyph.height == 0) continue;
    // Quads are batched per atlas page; a page change ends the batch because a texture cannot be
    // bound inside glBegin/glEnd.
    if (glyph.slot.page != bound_page) {
      if (bound_page >= 0) glEnd();
      bound_page = glyph.slot.page;
      glBindTexture(GL_TEXTURE_2D, atlas.GetTexture(bound_page));
      glBegin(GL_QUADS);
    }
    // TextFrame passes its style colour, so a colour change needs no new layout; FancyTextFrame
    // passes null to use each quad's markup colour.
    const Color& c = color ? *color : quad.color;
    glColor4f(c.r, c.g, c.b, c.a);
    const float page_width = static_cast<float>(atlas.GetPageWidth(bound_page));
    const float page_height = static_cast<float>(atlas.GetPageHeight(bound_page));
    // Texture coordinates are normalised to the page. Example: slot x 64, glyph width 10 and page
    // width 256 give u0 0.25 and u1 0.289.
    const float u0 = static_cast<float>(glyph.slot.x) / page_width;
    const float v0 = static_cast<float>(glyph.slot.y) / page_height;
    const float u1 = static_cast<float>(glyph.slot.x + glyph.width) / page_width;
    const float v1 = static_cast<float>(glyph.slot.y + glyph.height) / page_height;
    const float x0 = static_cast<float>(x) + quad.pen_x + static_cast<float>(glyph.left);
    // y grows downward, so the glyph's top offset above the baseline is subtracted.
    const float y0 = static_cast<float>(y) + quad.baseline - static_cast<float>(glyph.top);
    const float x1 = x0 + static_cast<float>(glyph.width);
    const float y1 = y0 + static_cast<float>(glyph.height);
    glTexCoord2f(u0, v0);
    glVertex2f(x0, y0);
    glTexCoord2f(u1, v0);
    glVertex2f(x1, y0);
    glTexCoord2f(u1, v1);
    glVertex2f(x1, y1);
    glTexCoord2f(u0, v1);
    glVertex2f(x0, y1);
  }
  if (bound_page >= 0) glEnd();

  // Only the texture matrix is popped here; SavedTextState and then ScopedPlainDrawing restore the
  // rest as they go out of scope, in reverse order of construction.
  glMatrixMode(GL_TEXTURE);
  glPopMatrix();
  glMatrixMode(matrix_mode);
}

}  // namespace vorl
