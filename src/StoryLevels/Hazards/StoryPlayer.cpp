/*
 * Turns the first touch of danger into an effect, a hidden sprite and a delayed failure. Derived
 * classes join in through hooks: one shapes the effect at the start, one runs at the contact and
 * one after the failure routine.
 */
#include "StoryLevels/Hazards/StoryPlayer.h"

#include "Engine/Render/SortingGroup.h"
#include "Game/StoryLevel/RedHighlight.h"
#include "Game/StoryLevel/StoryTags.h"
#include "Platform/Log.h"
#include "StoryLevels/Hazards/Death.h"

namespace Boltrix3D {

void StoryPlayer::OnCollisionEnter2D(Object& other) {
  // The colliders outlive the sprite, so isDead keeps later contacts from failing the level again.
  if (other.tag != StoryTag::kDanger || std::exchange(isDead, true)) return;
  effect_.Play(object().Position() + kUp * particleYOffset);
  OnDeath();
  Log::Info("Player hit Danger. Particle playing...");
  sprite->SetActive(false);
  StartRoutine(Fail());
}

Routine StoryPlayer::Fail() {
  co_await Death::FailAfter(delayBeforeFail);
  OnFailed();
}

Template StoryPlayerAnother::Effect() const {
  // An empty recipe stays empty; wrapped in the lambda below it would count as set and be called.
  if (!deathParticle) return {};
  // Above the train and the drill, given as the copy is made: added as the character is caught, it would allocate.
  return [particle = deathParticle](Object& effect) {
    particle(effect);
    effect.GetOrAdd<SortingGroup>().sortingOrder = 10;
  };
}

void StoryPlayerAnother::OnDeath() {
  if (spikeObstacale) spikeObstacale->StopDrill();
  if (TrainAnimator::Instance && TrainAnimator::Instance->trainAnimator)
    TrainAnimator::Instance->trainAnimator->SetEnabled(false);
}

void StoryPlayerAnother::OnFailed() { RedHighlight::Clear(); }

}  // namespace Boltrix3D
