#include "Core/Effects/ParticleAnimation.h"

#include "Core/Effects/ParticleMover.h"

namespace Boltrix3D {

void ParticleAnimation::PlayCoinAnimation() {
  Spawn(coinEffectPrefabOne, scale);
  if (coinEffectPrefabTwo) Spawn(coinEffectPrefabTwo, 0);
}

void ParticleAnimation::Spawn(const Template& effect, int effectScale) const {
  // The scale belongs in the recipe, because an effect emits as soon as that has run.
  const auto scaledEffect = [&](Object& clone) {
    effect(clone);
    if (effectScale != 0) clone.SetLocalScale(static_cast<float>(effectScale));
  };
  auto& mover = Instantiate(scaledEffect, effectParent.get(), spawnPoint->object().Position()).Require<ParticleMover>();
  mover.target = uiTarget->object();
  mover.Init();
}

}  // namespace Boltrix3D
