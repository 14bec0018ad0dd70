#pragma once

#include "Engine/Render/Graphic.h"

namespace Boltrix3D {

// A colour over the whole canvas, whatever its object's size and scale. It fades in each time it is enabled.
class Dimmer : public Graphic {
 public:
  // For one that takes over from another, so that the screen does not flash in between.
  void SkipFade() { enabledAt_ -= kFadeSeconds; }

 private:
  static constexpr float kFadeSeconds = 0.2f;
  // Already in the first frame, so that what opens above it never stands over a bright screen.
  static constexpr float kFirstShare = 0.5f;

  void OnEnable() override;
  void Paint(Painter& painter) override;

  double enabledAt_ = 0;
};

}  // namespace Boltrix3D
