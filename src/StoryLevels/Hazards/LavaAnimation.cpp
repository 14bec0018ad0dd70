/*
 * Lifts the lava along its own up axis each frame and sorts what enters its trigger into a red
 * warning or a death. A death stops the motion, plays the prepared effect, hides the character and
 * starts the routine that fails the level after a delay.
 */
#include "StoryLevels/Hazards/LavaAnimation.h"

#include "Engine/Physics/Trigger.h"
#include "Engine/Runtime/Time.h"
#include "Game/StoryLevel/RedHighlight.h"
#include "Game/StoryLevel/StoryTags.h"
#include "Platform/Log.h"
#include "StoryLevels/Hazards/Death.h"

namespace Boltrix3D {

void LavaAnimation::OnEnable() {
  Listen(ActionManager::OnStoryLevelWin, &LavaAnimation::StopLavaAnimation);
  Listen(object().Require<Trigger>().entered, &LavaAnimation::OnTriggerEnter);
}

void LavaAnimation::OnUpdate() {
  if (isMoving) object().SetPosition(object().Position() + object().Up() * riseSpeed * Time::Delta());
}

void LavaAnimation::OnTriggerEnter(Object& other) {
  if (other.tag == StoryTag::kRedGradient) return RedHighlight::Raise();
  // The tag is tested first, so other objects leave isDead alone; the exchange then lets just the
  // first contact through.
  if (other.tag != StoryTag::kDanger || std::exchange(isDead, true)) return;
  StopLavaAnimation();
  if (balanceSystem) balanceSystem->StopBalanceSystem();
  effect_.Play(other.Position() + kUp * particleYOffset);
  Log::Info("Lava reached the player. Particle playing, destroying player...");
  other.SetActive(false);
  StartRoutine(GameOver());
}

Routine LavaAnimation::GameOver() {
  co_await Wait::Seconds(delayBeforeGameOver);
  Log::Info("Game Over!");
  ActionManager::OnStoryLevelFail.Raise();
  RedHighlight::Clear();
}

}  // namespace Boltrix3D
