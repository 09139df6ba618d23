// A filled, alpha-blended box around an optional inner frame. Without an inner
// frame it fills the space its parent offers.
#pragma once

#include "vorl/color.h"
#include "vorl/frame.h"

class SolidBoxFrame : public VorlFrame {
 public:
  // `bordered`: a one-pixel darker border is drawn around the box and the box
  // grows by it.
  SolidBoxFrame(VorlFrame* inner, const Color& color, bool bordered = false);
  ~SolidBoxFrame() override;  // deletes the inner frame

  const char* GetTypeName() const override { return "SolidBoxFrame"; }
  void Render() const override;
  void SetPosition(int x, int y, int clip_x1, int clip_y1, int clip_x2, int clip_y2) override;
  void RecomputeSize(int width, int height) override;

  // One colour for the whole box; drops the border.
  void SetColor(const Color& color);
  const Color& GetColor() const { return color_; }
  bool IsBordered() const { return bordered_; }

 private:
  int Padding() const;
  void DrawBox() const;

  VorlFrame* inner_;
  Color color_;
  bool bordered_;
  int inner_offered_width_ = 0;  // the space the inner frame was last offered
  int inner_offered_height_ = 0;
};
