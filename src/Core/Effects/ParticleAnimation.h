#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/UI/UIRect.h"

namespace Boltrix3D {

// A burst of coins that are drawn to a target, such as the coin counter.
class ParticleAnimation : public Component {
 public:
  // Each makes a ParticleSystem with a ParticleMover. The second is optional.
  Template coinEffectPrefabOne, coinEffectPrefabTwo;
  Ref<UIRect> uiTarget, spawnPoint;
  Ref<Object> effectParent;  // decides what the burst is drawn above; without one, the top of the scene
  int scale = 0;             // of the first effect; 0 leaves it as it is

  void PlayCoinAnimation();

 private:
  void Spawn(const Template& effect, int effectScale) const;
};

using ParticleAnimationMenu = ParticleAnimation;

}  // namespace Boltrix3D
