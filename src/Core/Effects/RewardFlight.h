#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/UIRect.h"

namespace Boltrix3D {

// What the two ways of flying reward icons to the coin counter have in common.
class RewardFlight : public Component {
 public:
  // Each makes an object with a UIRect.
  Template coinImagePrefab, addHoleHintImagePrefab, magnetHintImagePrefab, shuffleHintImagePrefab;
  Ref<Object> coinSpawnTransform, coinTargetTransform;
  float spread = 0;                 // how far the icons scatter each way, in their parent's units
  Ease moveEase = Ease::InOutQuad;  // of the curved flight

 protected:
  static constexpr int kCoinsInAHandful = 10;

  // Makes `count` icons in quick succession, at no size yet, and hands each to `launch`.
  Routine SpawnIcons(int count, Template icon, Ref<Object> parent, std::function<void(Object&)> launch);
  static Vec2 Scatter(float reach);
};

}  // namespace Boltrix3D
