#pragma once

#include "Game/Screw/Screw.h"

namespace Boltrix3D {

// The way of a story screw into a box's slot or a waiting hole: it unscrews, flies over and bounces.
struct StoryScrewFlight {
  float unscrewSeconds = 0;
  Vec3 seat{0}, seatAngles{0};  // under the slot or hole
  float bounce = 0, bounceSeconds = 0;

  const char* logTag = "";  // starts its warnings

  Routine Unscrew(Ref<Screw> screw) const;
  Routine FlyTo(Ref<Object> screw, Ref<Object> place) const;
  Routine Land(Ref<Object> screw) const;
};

}  // namespace Boltrix3D
