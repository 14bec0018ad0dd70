#pragma once

#include "Engine/Render/PaintState.h"
#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// Fades its object and everything below it.
class AlphaGroup : public Component {
 public:
  float alpha = 1;

 private:
  void AdjustPaint(PaintState& state) const override { state.alpha *= alpha; }
};

}  // namespace Boltrix3D
