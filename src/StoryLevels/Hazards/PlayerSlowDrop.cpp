/*
 * Lowers the character in fixed steps until it hits danger. The contact halts its body and the
 * arrows, then Die plays the effect, hides the look and fails the level after a pause.
 */
#include "StoryLevels/Hazards/PlayerSlowDrop.h"

#include "Engine/Runtime/Time.h"
#include "Game/StoryLevel/StoryTags.h"
#include "StoryLevels/Hazards/Death.h"

namespace Boltrix3D {

void PlayerSlowDrop::OnStart() {
  rb = object().Require<RigidBody2D>();
  effect_.Make(destroyEffect);
}

void PlayerSlowDrop::OnFixedUpdate() {
  if (canMove) object().SetPosition(object().Position() - object().Up() * speed * Time::kFixedStep);
}

void PlayerSlowDrop::OnCollisionEnter2D(Object& other) {
  if (other.tag != StoryTag::kDanger) return;
  canMove = false;
  rb->Halt();
  for (const Ref<MovingArrow>& arrow : arrows) arrow->StopArrow();
  // Later contacts start a Die of their own; the flag there lets one failure through.
  StartRoutine(Die());
}

Routine PlayerSlowDrop::Die() {
  if (Object* effect = effect_.Play(player->Position())) effect->Destroy(3);
  co_await Wait::Seconds(0.2f);
  player->SetActive(false);
  // With the default delay the failure comes 0.2 + 1 = 1.2 seconds after the contact.
  co_await Wait::Seconds(delayBeforeFail);
  // Two contacts of one step get here in the same frame, before the object is gone.
  if (std::exchange(hasFailed_, true)) co_return;
  object().Destroy();
  ActionManager::OnStoryLevelFail.Raise();
}

}  // namespace Boltrix3D
