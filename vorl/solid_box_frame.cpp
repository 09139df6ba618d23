/*
 * Draws an alpha-blended filled rectangle, with an optional one-pixel border at half the colour's
 * brightness, and lays out an owned inner frame inset by that border. RecomputeSize offers the
 * inner frame the given space minus the padding and sizes the box to the inner frame's size plus
 * the padding. SetPosition repeats that layout with the remembered offer when the inner frame has
 * marked its size dirty, and then places the inner frame inset by the padding.
 */
#include "vorl/solid_box_frame.h"

#include <epoxy/gl.h>

#include "vorl/plain_drawing.h"

namespace {

// The border is this much darker than the box.
constexpr float kBorderShade = 0.5f;

// The corners are (x1, y1) and (x2, y2), with x2 and y2 being the edges just past the last pixel.
void FillRect(int x1, int y1, int x2, int y2) {
  glBegin(GL_QUADS);
  glVertex2i(x1, y1);
  glVertex2i(x2, y1);
  glVertex2i(x2, y2);
  glVertex2i(x1, y2);
  glEnd();
}

}  // namespace

SolidBoxFrame::SolidBoxFrame(VorlFrame* inner, const Color& color, bool bordered)
    : inner_(inner), color_(color), bordered_(bordered) {}

SolidBoxFrame::~SolidBoxFrame() { delete inner_; }

int SolidBoxFrame::Padding() const { return bordered_ ? 1 : 0; }

void SolidBoxFrame::Render() const {
  DrawBox();
  if (inner_ != nullptr && !inner_->IsHidden()) inner_->Render();
}

void SolidBoxFrame::DrawBox() const {
  const int x1 = GetX();
  const int y1 = GetY();
  const int x2 = x1 + GetWidth();
  const int y2 = y1 + GetHeight();
  const vorl::ScopedPlainDrawing plain;
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (bordered_) {
    glColor4f(color_.r * kBorderShade, color_.g * kBorderShade, color_.b * kBorderShade, color_.a);
    // The top and bottom strips span the full width, and the side strips run only between them, so
    // no corner pixel is blended twice. Example: a 10x4 box at (0, 0) gives rows 0 and 3 across x
    // 0..10, and columns 0 and 9 over y 1..3.
    FillRect(x1, y1, x2, y1 + 1);
    FillRect(x1, y2 - 1, x2, y2);
    FillRect(x1, y1 + 1, x1 + 1, y2 - 1);
    FillRect(x2 - 1, y1 + 1, x2, y2 - 1);
  }
  const int pad = Padding();
  glColor4f(color_.r, color_.g, color_.b, color_.a);
  // The fill is inset by the padding, so it does not overlap the blended border.
  FillRect(x1 + pad, y1 + pad, x2 - pad, y2 - pad);
  glPopAttrib();
}

void SolidBoxFrame::SetPosition(int x, int y, int clip_x1, int clip_y1, int clip_x2, int clip_y2) {
  const int pad = Padding();
  if (inner_ != nullptr && inner_->IsSizeDirty()) {
    // The inner frame asked for a new layout since the box's own one.
    inner_->UpdateSize(inner_offered_width_, inner_offered_height_);
    SetSize(inner_->GetWidth() + 2 * pad, inner_->GetHeight() + 2 * pad);
  }
  VorlFrame::SetPosition(x, y, clip_x1, clip_y1, clip_x2, clip_y2);
  if (inner_ != nullptr) inner_->SetPosition(x + pad, y + pad, clip_x1, clip_y1, clip_x2, clip_y2);
}

void SolidBoxFrame::RecomputeSize(int width, int height) {
  if (inner_ == nullptr) {
    SetSize(width, height);
    return;
  }
  const int pad = Padding();
  // Example: a bordered box offered 100x40 offers the inner frame 98x38; if the inner frame takes
  // 60x20, the box becomes 62x22.
  inner_offered_width_ = width - 2 * pad;
  inner_offered_height_ = height - 2 * pad;
  inner_->UpdateSize(inner_offered_width_, inner_offered_height_);
  SetSize(inner_->GetWidth() + 2 * pad, inner_->GetHeight() + 2 * pad);
}

void SolidBoxFrame::SetColor(const Color& color) {
  if (bordered_) {
    // Dropping the border shrinks the box.
    DirtySize();
    bordered_ = false;
  }
  color_ = color;
}
