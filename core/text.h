// Script texts: white text in the root tableau, placed in 640×480 units.
#pragma once

#include <string>

#include "core/destroyable.h"
#include "vorl/text_frame.h"

class Text : public Destroyable<FancyTextFrame> {
 public:
  explicit Text(const std::string& text);
  ~Text() override;
  void Render() const override;

  // Replaces the text, in white.
  void SetText(const std::string& text);
  // Moves the text's centre to (x, y) of a 640×480 screen.
  void Move(float x, float y);
};

// Colours a TextFrame_Make object; a nil frame is a script error.
void Text_SetColor(TextFrame* frame, float r, float g, float b, float a);
