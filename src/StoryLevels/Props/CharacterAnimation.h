#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Physics2D/Collider2D.h"

namespace Boltrix3D {

// Has the character hold up its shield while a stone touches it.
class PlayerTriggerStone : public Component, public ContactListener2D {
 public:
  Ref<Animator> animator;  // by default the one on this object
  bool isShieldActive = false;

 private:
  void OnStart() override;
  void OnCollisionEnter2D(Object& other) override { SetShield(other, true); }
  void OnCollisionStay2D(Object& other) override { SetShield(other, true); }
  void OnCollisionExit2D(Object& other) override { SetShield(other, false); }

  void SetShield(const Object& other, bool active);
};

// Starts the "Idle" state of the animator beside it.
class PlayIdle : public Component {
 private:
  void OnStart() override;

  Ref<Animator> animator;
};

// Marks the character's collider.
class PlayerCollision : public Component {};

}  // namespace Boltrix3D
