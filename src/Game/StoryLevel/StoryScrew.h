#pragma once

#include "Game/Screw/Screw.h"

namespace Boltrix3D {

// A screw's data without its behaviour; all it does is shift itself at creation.
class StoryScrew : public Component {
 public:
  ScrewColor screwColor = ScrewColor::Red;
  Ref<ScrewTarget> targetPart;
  Ref<HoleBlock> currentHoleBlock;
  bool isBeingPlaced = false, removeCastRayInUpside = false, addPositionInZ = false;
  Vec3 addPositionOffset{0};

 private:
  void OnCreate() override {
    if (addPositionInZ) object().SetLocalPosition(object().LocalPosition() + kForward * addPositionOffset.z);
  }
};

}  // namespace Boltrix3D
