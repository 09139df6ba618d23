/*
 * Wraps FancyTextFrame for scripts. The constructor and SetText both send text through the white
 * prefix, and Move scales screen coordinates into fractions of the root tableau.
 */
#include "core/text.h"

#include <stdexcept>

#include "diag/debug.h"

static const char kLogModule[] = "core";

namespace {
// The markup that colours what follows it white.
const std::string kWhitePrefix =
    "\x01"
    "Cffffffff"
    "\x01";
}  // namespace

Text::Text(const std::string& text) : Destroyable<FancyTextFrame>("hi hi hi hi hi", gGuiTextStyle) {
  SetText(text);
}

Text::~Text() { LOGF("Obliterating text"); }

void Text::Render() const { FancyTextFrame::Render(); }

void Text::SetText(const std::string& text) { FancyTextFrame::SetText(kWhitePrefix + text); }

// Example: x 320 and y 240 become the fractions 0.5 and 0.5.
void Text::Move(float x, float y) { root_tableau->MoveChild(id, x / 640, y / 480); }

void Text_SetColor(TextFrame* frame, float r, float g, float b, float a) {
  if (!frame) throw std::invalid_argument("Text_SetColor: the frame is nil");
  frame->SetColor(Color(r, g, b, a));
}
