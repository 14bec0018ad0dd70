#pragma once

#include "Core/UI/Entrances/EntranceAnimator.h"

namespace Boltrix3D {

// Brings in the items of a grid each time it is enabled.
class GridListAnimator : public EntranceAnimator {
 public:
  enum class AnimationType { Sequential, Simultaneous, Wave, Random };

  GridListAnimator();

  AnimationType animationType = AnimationType::Sequential;
  float spawnAnimationDuration = 0.3f;
  float delayBetweenItems = 0.2f;
  float waveSpreadSpeed = 0.5f;  // seconds over which a wave's starts are spread
  float spawnScaleFrom = 0;
  Ease spawnEase = Ease::OutBack;
  std::vector<Ref<UIRect>> children;

  // Lists the direct children that are switched on. Only items listed this way, with fading already on, fade.
  void UpdateChildrenList();
  void AnimateList();

 private:
  void OnEnable() override { AnimateList(); }
  Routine Play();
};

}  // namespace Boltrix3D
