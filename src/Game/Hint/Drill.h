#pragma once

#include "Engine/Effects/ParticleSystem.h"

namespace Boltrix3D {

// The drill over a new waiting hole: it comes in, bores, and leaves in a puff of smoke.
class Drill : public Component {
 public:
  static constexpr float kSeconds = 1.5f;

  Ref<Object> tool;  // its origin is the tip of the bit
  Ref<ParticleSystem> chips, smokeParticle;

  // Ends the boring.
  void StopParticle();

 private:
  void OnEnable() override;
};

}  // namespace Boltrix3D
