// The frame a window holds at its top: it gives its child the whole space and
// passes key events to it.
#pragma once

#include "vorl/frame.h"

class FocusFrame : public VorlFrame {
 public:
  explicit FocusFrame(VorlFrame* child);
  ~FocusFrame() override;  // deletes the child

  const char* GetTypeName() const override { return "FocusFrame"; }
  void Render() const override;
  bool OnKeyEvent(const KeyEvent& event) override;
  void Think() override;
  void SetPosition(int x, int y, int clip_x1, int clip_y1, int clip_x2, int clip_y2) override;
  void RecomputeSize(int width, int height) override;
  void SetWindow(VorlWindow* window) override;

 private:
  VorlFrame* child_;
};
