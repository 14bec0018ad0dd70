#pragma once

#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// One place for a screw: a slot of a box, or a hole of the waiting row.
class HoleBlock : public Component {
 public:
  Ref<Object> screwPlacePoint;
  bool isContainScrew = false;        // taken or reserved
  bool isScrewFinnalyPlaced = false;  // its screw has landed; kept for waiting holes only
};

}  // namespace Boltrix3D
