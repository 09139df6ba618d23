// Frames that lay out and draw text in a font.
//
// Text size is the font's pixel height (the em size in pixels); the default
// style uses 20. Texts keep their glyph layout and are laid out again only
// after a change of text, size or offered width.
#pragma once

#include <memory>
#include <string>

#include "vorl/color.h"
#include "vorl/frame.h"

class Font;

struct TextStyle {
  Font* font = nullptr;
  float size = 20;
  Color color;
};

// The style new text frames take; set by InitDefaultFrameStyle.
extern TextStyle gGuiTextStyle;
void InitDefaultFrameStyle(Font* font);

// Plain text in one colour; "\n" breaks lines.
class TextFrame : public VorlFrame {
 public:
  explicit TextFrame(const std::string& text, const TextStyle& style = gGuiTextStyle);
  ~TextFrame() override;

  const char* GetTypeName() const override { return "TextFrame"; }
  void Render() const override;
  void RecomputeSize(int width, int height) override;

  void SetText(const std::string& text);  // lays out again only when it differs
  const std::string& GetText() const { return text_; }
  void SetTextSize(float size);
  float GetTextSize() const { return style_.size; }
  void SetColor(const Color& color) { style_.color = color; }
  const Color& GetColor() const { return style_.color; }
  int GetLayoutCount() const { return layout_count_; }

  // The glyphs of the last layout (vorl/text_layout.h).
  struct Layout;
  const Layout& GetLayout() const { return *layout_; }

 private:
  std::string text_;
  TextStyle style_;
  std::unique_ptr<Layout> layout_;
  int layout_count_ = 0;
};

// Text with colour markup, wrapped to the offered width. A colour code is the
// character 1, 'C', eight hex digits (red, green, blue, alpha) and the
// character 1; it colours the text after it. "\n" breaks lines.
class FancyTextFrame : public VorlFrame {
 public:
  explicit FancyTextFrame(const std::string& text, const TextStyle& style = gGuiTextStyle);
  ~FancyTextFrame() override;

  const char* GetTypeName() const override { return "FancyTextFrame"; }
  void Render() const override;
  void RecomputeSize(int width, int height) override;

  void SetText(const std::string& text);  // lays out again only when it differs
  const std::string& GetText() const { return text_; }
  int GetLayoutCount() const { return layout_count_; }
  const TextFrame::Layout& GetLayout() const { return *layout_; }

 private:
  std::string text_;
  TextStyle style_;
  std::unique_ptr<TextFrame::Layout> layout_;
  int layout_count_ = 0;
};
