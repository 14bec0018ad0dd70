#pragma once

#include "Core/Effects/RewardFlight.h"

namespace Boltrix3D {

// Coins spill out of the spawn point, hover, and swing to the coin counter on a curve, all on real time.
class RewardAnimationAnother : public RewardFlight {
 public:
  void PlayParticleAnother();

 private:
  // `target` is in the space of the icon's parent.
  void SpillAndSwing(Object& icon, Vec2 target) const;
};

}  // namespace Boltrix3D
