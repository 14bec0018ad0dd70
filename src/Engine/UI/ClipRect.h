#pragma once

#include "Engine/Render/PaintState.h"
#include "Engine/UI/UIRect.h"

namespace Boltrix3D {

// Hides whatever of its object and those below lies outside its rectangle, from the eye and from the pointer.
class ClipRect : public Component {
 public:
  Rect WorldRect() const { return object().Require<UIRect>().WorldRect(); }

 private:
  void AdjustPaint(PaintState& state) const override {
    state.clip = state.clip ? state.clip->Intersection(WorldRect()) : WorldRect();
  }
};

}  // namespace Boltrix3D
