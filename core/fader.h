// A black box over the screen whose opacity scripts set, for fades.
#pragma once

#include "core/destroyable.h"
#include "vorl/solid_box_frame.h"

class Fader : public Destroyable<SolidBoxFrame> {
 public:
  Fader();
  ~Fader() override = default;
  // Opacity 0 to 1, stored unclamped.
  void SetOpacity(float opacity);
};
