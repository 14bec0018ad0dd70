#include "StoryLevels/Hazards/Death.h"

#include "Engine/Effects/ParticleSystem.h"

namespace Boltrix3D::Death {

Object* PlayEffect(const Template& effect, Vec3 position) {
  if (!effect) return nullptr;
  Object& copy = Instantiate(effect, nullptr, position);
  if (auto* particles = copy.Get<ParticleSystem>()) particles->Play();
  return &copy;
}

Routine FailAfter(float seconds) {
  co_await Wait::Seconds(seconds);
  ActionManager::OnStoryLevelFail.Raise();
}

}  // namespace Boltrix3D::Death
