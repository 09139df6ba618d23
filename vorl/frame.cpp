/*
 * Base frame behaviour: it stores position and clip, hit-tests, and keeps a layout cache that
 * reruns RecomputeSize only when the offered size changes or the frame is dirty.
 */
#include "vorl/frame.h"

VorlFrame::~VorlFrame() = default;

void VorlFrame::SetPosition(int x, int y, int clip_x1, int clip_y1, int clip_x2, int clip_y2) {
  x_ = x;
  y_ = y;
  clip_x1_ = clip_x1;
  clip_y1_ = clip_y1;
  clip_x2_ = clip_x2;
  clip_y2_ = clip_y2;
}

// The right and bottom edges of both rectangles are exclusive.
bool VorlFrame::IsPointVisible(int x, int y) const {
  return x >= x_ && x < x_ + width_ && y >= y_ && y < y_ + height_ && x >= clip_x1_ &&
         x < clip_x2_ && y >= clip_y1_ && y < clip_y2_;
}

void VorlFrame::RecomputeSize(int width, int height) { SetSize(width, height); }

void VorlFrame::UpdateSize(int width, int height) {
  if (!dirty_ && width == offered_width_ && height == offered_height_) return;
  // Cleared first so that a layout may ask for another one.
  dirty_ = false;
  offered_width_ = width;
  offered_height_ = height;
  RecomputeSize(width, height);
}
