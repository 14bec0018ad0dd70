/*
 * Schedules two confetti bursts whenever the panel is enabled. Each burst is a routine that waits,
 * turns a viewport point into a world position and spawns an effect there, which is removed after
 * its own duration.
 */
#include "Core/Effects/DailyRewardSuccessPanel.h"

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Runtime/Screen.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Canvas.h"

namespace Boltrix3D {

void DailyRewardSuccessPanel::OnEnable() {
  Tween::DelayedCall(*this, 0.2f, [this] { SpawnParticles(); }).On(clock);
}

void DailyRewardSuccessPanel::SpawnParticles() {
  // The delays count from this call, so after the 0.2 s in OnEnable the bursts come at about 0.7 s
  // and 0.95 s.
  StartRoutine(Burst({0.25f, 0.75f}, 0.5f));
  StartRoutine(Burst({0.75f, 0.75f}, 0.75f));
}

Routine DailyRewardSuccessPanel::Burst(Vec2 viewportPoint, float delay) {
  const Wait pause = Wait::Seconds(delay, clock);
  co_await pause;
  auto& confetti = Instantiate(particlePrefab, effectParent.get(), ToWorld(viewportPoint)).Require<ParticleSystem>();
  confetti.Play();
  confetti.object().Destroy(confetti.settings.duration);
}

Vec3 DailyRewardSuccessPanel::ToWorld(Vec2 viewportPoint) const {
  if (uiCamera) return uiCamera->ViewportToWorld(viewportPoint, 5);
  // Without a camera the fractions become pixels: {0.25, 0.75} on a 1000 by 2000 screen is {250,
  // 1500}.
  return Ref(object().GetInParents<Canvas>())->ScreenToWorld(viewportPoint * Screen::Size());
}

}  // namespace Boltrix3D
