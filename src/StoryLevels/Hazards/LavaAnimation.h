#pragma once

#include "Engine/Scene/Template.h"
#include "StoryLevels/Hazards/BalanceSystem.h"
#include "StoryLevels/Hazards/Death.h"

namespace Boltrix3D {

// Lava that rises until it reaches the character, whose 3D collider is tagged "Danger". It needs a Trigger beside it.
class LavaAnimation : public Component {
 public:
  float riseSpeed = 1.5f;
  Ref<BalanceSystem> balanceSystem;  // optional
  Template deathParticle;
  float particleYOffset = 1, delayBeforeGameOver = 1.5f;
  bool isMoving = true, isDead = false;

  void StopLavaAnimation() { isMoving = false; }

 private:
  void OnEnable() override;
  void OnStart() override { effect_.Make(deathParticle); }
  void OnUpdate() override;

  void OnTriggerEnter(Object& other);
  Routine GameOver();

  Death::ReadyEffect effect_;
};

}  // namespace Boltrix3D
