#pragma once

#include "Engine/Async/Wait.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Template.h"

namespace Boltrix3D {

// Fires confetti in the two upper corners of the screen, left then right, each time its panel is shown.
class DailyRewardSuccessPanel : public Component {
 public:
  Ref<Camera> uiCamera;  // none for a panel whose canvas has none
  Template particlePrefab;
  Ref<Object> effectParent;  // decides what the confetti is drawn above; without one, the top of the scene
  // Real to keep its pace while the game's clock stands, as it does for a moment after a full-screen ad.
  Clock clock = Clock::Game;

  void SpawnParticles();

 private:
  void OnEnable() override;
  Routine Burst(Vec2 viewportPoint, float delay);
  Vec3 ToWorld(Vec2 viewportPoint) const;
};

}  // namespace Boltrix3D
