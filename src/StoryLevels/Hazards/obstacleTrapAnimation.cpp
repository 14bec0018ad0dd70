/*
 * Closes two mirrored jaws while stones touch the collider, and fails the level once they are
 * shut. Contacts only keep a count and a touching flag; the fixed step turns the jaws towards the
 * angle that flag selects and detects the shut position. When the last stone leaves, a short delay
 * runs before the jaws open.
 */
#include "StoryLevels/Hazards/obstacleTrapAnimation.h"

#include "Core/Extension.h"
#include "Engine/Physics2D/RigidBody2D.h"
#include "Engine/Runtime/Time.h"
#include "Game/StoryLevel/StoryTags.h"
#include "Platform/Log.h"
#include "StoryLevels/Hazards/Death.h"

namespace Boltrix3D {

void obstacleTrapAnimation::OnCreate() {
  // Indexed by the body's type, so the order has to follow that enum.
  constexpr const char* kBodyTypes[] = {"static", "kinematic", "dynamic"};
  const std::string& name = object().name;
  const auto* body = object().Get<RigidBody2D>();
  const auto* collider = object().Get<Collider2D>();
  Log::Info("[{}] Body: {}. Collider: {}.", name, body ? kBodyTypes[static_cast<int>(body->type)] : "missing",
            !collider             ? "missing"
            : collider->isTrigger ? "trigger"
                                  : "solid");
  if (!body || !collider) return Log::Error("[{}] The trap needs a 2D rigid body and a 2D collider.", name);
  if (collider->isTrigger) Log::Warning("[{}] The trap's collider is a trigger, so no stone can touch it.", name);
}

void obstacleTrapAnimation::OnStart() {
  if (!leftObstacle || !rightObstacle) {
    Log::Error("[{}] leftObstacle and rightObstacle must both be set.", object().name);
    // Without both jaws, TurnJaws would dereference an empty reference in the fixed step.
    return SetEnabled(false);
  }
  // A kinematic body follows its object, so the jaws are turned alike with or without one.
  for (const Object* jaw : {&*leftObstacle, &*rightObstacle}) {
    if (auto* body = jaw->Get<RigidBody2D>())
      body->type = RigidBody2D::Type::Kinematic;
    else
      Log::Warning("[{}] '{}' has no 2D rigid body, and is turned through its transform.", object().name, jaw->name);
  }
  // Sets the open angle at once; angle_ starts at 0, and the jaws would otherwise swing from
  // there.
  TurnJaws(minAngle);
  ShowShut(false);
  Trace("Start: Left={}, Right={}", -minAngle, minAngle);
}

void obstacleTrapAnimation::OnCollisionEnter2D(Object& other) {
  Trace("Touched by '{}', tagged '{}'.", other.name, other.tag);
  if (other.tag != StoryTag::kStone)
    return Log::Warning("[{}] Tag mismatch — expected 'Stone', got '{}'", object().name, other.tag);
  // The count goes up even with the debug logs off, because the arguments are evaluated before
  // Trace tests the flag.
  Trace("Stone touching. touchCount={}", ++touchCount);
  // Calls off a pending release, so a stone that lands within the delay keeps the jaws closing.
  release_.Stop();
  SetTouching(true);
}

void obstacleTrapAnimation::OnCollisionExit2D(Object& other) {
  Trace("Left by '{}'.", other.name);
  if (other.tag != StoryTag::kStone) return;
  touchCount = std::max(touchCount - 1, 0);
  Trace("Stone left. touchCount={}", touchCount);
  if (touchCount > 0) return;
  release_.Stop();
  release_ = StartRoutine(Extension::WaitAndCall(releaseDelay, [this] { SetTouching(false); }));
}

void obstacleTrapAnimation::SetTouching(bool touching) {
  // A second stone changes nothing here. Only a real change lets the shut event fire again.
  if (std::exchange(isTouching, touching) == touching) return;
  maxAngleEventFired = false;
  if (!touching) ShowShut(false);
  // Angles are logged as positive turns: a left jaw at -55 reads as 305.
  Trace("isTouching={} -> LeftTargetZ:{} RightTargetZ:{}", touching ? "True" : "False", 360 - TargetAngle(),
        TargetAngle());
}

void obstacleTrapAnimation::OnFixedUpdate() {
  const float step = rotateSpeed * Time::kFixedStep;
  // The clamp prevents overshoot: if a step is 2 degrees, 54 moving towards 55 may reach 52 to 56
  // and so lands on 55.
  TurnJaws(glm::clamp(TargetAngle(), angle_ - step, angle_ + step));
  // With the defaults, 54.5 already counts as shut. The exchange stands last, so the flag is set
  // only when the other tests have passed.
  if (!isTouching || glm::abs(angle_ - maxAngle) > maxAngleReachedTolerance || std::exchange(maxAngleEventFired, true))
    return;
  Trace("maxAngle reached -> enabling trap particle effect, disabling player.");
  ShowShut(true);
  StartRoutine(Death::FailAfter(delayBeforeFail));
}

void obstacleTrapAnimation::TurnJaws(float angle) {
  angle_ = angle;
  leftObstacle->SetRotation(TurnAbout(kForward, -angle));
  rightObstacle->SetRotation(TurnAbout(kForward, angle));
}

void obstacleTrapAnimation::ShowShut(bool shut) {
  if (trapParticleEffect) trapParticleEffect->SetActive(shut);
  if (playerObject) playerObject->SetActive(!shut);
}

}  // namespace Boltrix3D
