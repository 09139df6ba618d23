// Text frames: laid out when their size is recomputed, drawn from the cached
// layout.
#include "vorl/text_frame.h"

#include "vorl/text_layout.h"

// Frames built with the default argument copy this style at construction, so InitDefaultFrameStyle
// must run before they are created.
TextStyle gGuiTextStyle;

void InitDefaultFrameStyle(Font* font) {
  // Resets size and colour to the TextStyle defaults; only the font is set.
  gGuiTextStyle = TextStyle();
  gGuiTextStyle.font = font;
}

TextFrame::TextFrame(const std::string& text, const TextStyle& style)
    : text_(text), style_(style), layout_(std::make_unique<Layout>()) {}

TextFrame::~TextFrame() = default;

void TextFrame::Render() const {
  // The colour is applied here so that SetColor needs no new layout.
  vorl::DrawLayout(*layout_, GetX(), GetY(), &style_.color);
}

void TextFrame::RecomputeSize(int, int) {
  // Markup is off and the wrap width is 0, so the offered size is ignored and only "\n" breaks
  // lines.
  vorl::LayOutText(text_, style_, false, 0, layout_.get());
  // The counter lets callers see whether the cached layout was reused.
  ++layout_count_;
  SetSize(layout_->width, layout_->height);
}

void TextFrame::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  DirtySize();
}

void TextFrame::SetTextSize(float size) {
  // Unlike SetText, this marks the size dirty even when the size is unchanged.
  style_.size = size;
  DirtySize();
}

FancyTextFrame::FancyTextFrame(const std::string& text, const TextStyle& style)
    : text_(text), style_(style), layout_(std::make_unique<TextFrame::Layout>()) {}

FancyTextFrame::~FancyTextFrame() = default;

// A null colour makes each glyph use the colour its markup gave it.
void FancyTextFrame::Render() const { vorl::DrawLayout(*layout_, GetX(), GetY(), nullptr); }

void FancyTextFrame::RecomputeSize(int width, int) {
  // Only the offered width matters; the height is ignored.
  vorl::LayOutText(text_, style_, true, width, layout_.get());
  ++layout_count_;
  SetSize(layout_->width, layout_->height);
}

void FancyTextFrame::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  DirtySize();
}
