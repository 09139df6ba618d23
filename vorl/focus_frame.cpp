/*
 * Owns one child frame and gives it this frame's whole space. Layout, position, window and Think
 * are forwarded every time, but drawing and key events reach the child only while it isn't hidden.
 */
#include "vorl/focus_frame.h"

FocusFrame::FocusFrame(VorlFrame* child) : child_(child) {}

FocusFrame::~FocusFrame() { delete child_; }

void FocusFrame::Render() const {
  if (!child_->IsHidden()) child_->Render();
}

bool FocusFrame::OnKeyEvent(const KeyEvent& event) {
  // A hidden child reports every key as unused.
  return !child_->IsHidden() && child_->OnKeyEvent(event);
}

void FocusFrame::Think() { child_->Think(); }

void FocusFrame::SetPosition(int x, int y, int clip_x1, int clip_y1, int clip_x2, int clip_y2) {
  VorlFrame::SetPosition(x, y, clip_x1, clip_y1, clip_x2, clip_y2);
  // The child may have asked for a new layout since this frame's own one.
  child_->UpdateSize(GetWidth(), GetHeight());
  child_->SetPosition(x, y, clip_x1, clip_y1, clip_x2, clip_y2);
}

void FocusFrame::RecomputeSize(int width, int height) {
  SetSize(width, height);
  child_->UpdateSize(width, height);
}

void FocusFrame::SetWindow(VorlWindow* window) {
  VorlFrame::SetWindow(window);
  child_->SetWindow(window);
}
