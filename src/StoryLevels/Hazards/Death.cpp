/*
 * Keeps a switched-off copy of an effect ready, so that playing it only has to place and wake it,
 * and fails the level after a delay.
 */
#include "StoryLevels/Hazards/Death.h"

#include "Engine/Effects/ParticleSystem.h"

namespace Boltrix3D::Death {

void ReadyEffect::Make(const Template& effect) {
  effect_ = effect;
  if (!effect_) return;
  ready_ = Instantiate([this](Object& copy) {
    effect_(copy);
    copy.SetActive(false);
  });
}

Object* ReadyEffect::Play(Vec3 position) {
  if (!effect_) return nullptr;
  // Play gives its copy away, so a second call makes another.
  if (!ready_) Make(effect_);
  Object& copy = *std::exchange(ready_, {});
  copy.SetPosition(position);
  copy.SetActive(true);
  if (auto* particles = copy.Get<ParticleSystem>()) particles->Play();
  return &copy;
}

Routine FailAfter(float seconds) {
  co_await Wait::Seconds(seconds);
  ActionManager::OnStoryLevelFail.Raise();
}

}  // namespace Boltrix3D::Death
