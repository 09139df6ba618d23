// Glyph layout of text frames: positioned glyphs with their colours, made
// without OpenGL and drawn from the font's glyph atlas.
#pragma once

#include <string>
#include <vector>

#include "vorl/color.h"
#include "vorl/glyph_set.h"
#include "vorl/text_frame.h"

struct TextFrame::Layout {
  struct Quad {
    // The pen on the baseline, in pixels from the frame's top-left corner;
    // the glyph image is placed from it when drawn.
    float pen_x = 0;
    float baseline = 0;
    int glyph = 0;  // in `glyphs`
    Color color;
  };
  vorl::GlyphSet* glyphs = nullptr;
  std::vector<Quad> quads;
  int line_count = 0;
  int width = 0;
  int height = 0;
};

namespace vorl {

// Lays `text` out in the style's font and size. With `markup`, colour codes
// (character 1, 'C', eight hex digits RRGGBBAA, character 1) switch the colour
// of the text after them. A `wrap_width` above 0 breaks lines between words,
// or inside a word longer than a line, so that they fit that width.
void LayOutText(const std::string& text, const TextStyle& style, bool markup, int wrap_width,
                TextFrame::Layout* layout);

// Draws the layout with its top-left corner at (x, y) pixels, alpha-blended,
// in each glyph's colour or in `color` when given. Leaves texturing,
// blending, the bound texture and the current colour as they were.
void DrawLayout(const TextFrame::Layout& layout, int x, int y, const Color* color);

}  // namespace vorl
