#pragma once

#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/RigidBody2D.h"
#include "Engine/Scene/Template.h"
#include "StoryLevels/Hazards/Death.h"
#include "StoryLevels/Hazards/Shuttles.h"

namespace Boltrix3D {

// A character that sinks until it touches something tagged "Danger".
class PlayerSlowDrop : public Component, public ContactListener2D {
 public:
  float speed = 2, delayBeforeFail = 1;
  Ref<Object> player;  // its look
  Template destroyEffect;
  bool canMove = true;
  std::vector<Ref<MovingArrow>> arrows;  // they freeze when it dies

 private:
  void OnStart() override;
  void OnFixedUpdate() override;
  void OnCollisionEnter2D(Object& other) override;
  Routine Die();

  Ref<RigidBody2D> rb;
  Death::ReadyEffect effect_;
  bool hasFailed_ = false;
};

}  // namespace Boltrix3D
