#pragma once

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// Pulls the particles of its object towards a target, harder as they age, and then removes the object.
class ParticleMover : public Component {
 public:
  enum class EasingType { one, two, three };

  Ref<Object> target;
  float speed = 10;
  Vec3 targetOffset{0};
  int particleAmount = 20;  // only the first so many are pulled
  float destroyTime = 3;
  EasingType easingType = EasingType::one;

  void Init();

 private:
  void OnLateUpdate() override;
  // From 0 to 1, as is `age`.
  float PullAt(float age) const;

  Ref<ParticleSystem> system_;  // set once started
};

}  // namespace Boltrix3D
