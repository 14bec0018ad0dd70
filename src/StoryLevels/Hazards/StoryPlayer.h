#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Scene/Template.h"
#include "StoryLevels/Hazards/Death.h"
#include "StoryLevels/Hazards/Shuttles.h"

namespace Boltrix3D {

// The character: touching anything tagged "Danger" kills it and, a little later, fails the level.
class StoryPlayer : public Component, public ContactListener2D {
 public:
  Ref<Object> sprite;  // its whole look; the colliders stay when this is hidden
  Template deathParticle;
  float particleYOffset = 1, delayBeforeFail = 1.5f;
  bool isDead = false;

 protected:
  // The recipe of the copy that plays where the character is caught.
  virtual Template Effect() const { return deathParticle; }
  virtual void OnDeath() {}
  virtual void OnFailed() {}

 private:
  void OnStart() override { effect_.Make(Effect()); }
  void OnCollisionEnter2D(Object& other) override;
  Routine Fail();

  Death::ReadyEffect effect_;
};

// Holds the train's animation, so that the character can stop it.
class TrainAnimator : public Component {
 public:
  static inline Ref<TrainAnimator> Instance;

  Ref<Animator> trainAnimator;

 private:
  void OnCreate() override { Instance = this; }
};

// The character between the drill and the train; both stop when it dies.
class StoryPlayerAnother : public StoryPlayer {
 public:
  Ref<Boltrix3D::spikeObstacale> spikeObstacale;

 private:
  Template Effect() const override;
  void OnDeath() override;
  void OnFailed() override;
};

}  // namespace Boltrix3D
