#pragma once

#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Scene/Template.h"
#include "StoryLevels/Hazards/Death.h"

namespace Boltrix3D {

// An obstacle that comes down on the character. It moves along its own x axis, which must point downwards.
class ObstacleMoveDown : public Component, public ContactListener2D {
 public:
  static inline bool gameOver = false;  // one has caught the character, and all stand still

  float moveSpeed = 2;
  float stopY = 3.74f;
  Template hitParticle;
  float delayBeforeFail = 1;

 private:
  void OnEnable() override { gameOver = false; }
  void OnStart() override { effect_.Make(hitParticle); }
  void OnUpdate() override;
  void OnTriggerEnter2D(Object& other) override;
  Routine GameOver(Ref<Object> player);

  Death::ReadyEffect effect_;
};

}  // namespace Boltrix3D
