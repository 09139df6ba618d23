// The frame through which the scripts draw: it calls their `render`.
#pragma once

#include "core/destroyable.h"
#include "vorl/frame.h"

class Layer : public Destroyable<VorlFrame> {
 public:
  Layer() = default;
  ~Layer() override = default;
  void Render() const override;
};
