#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/PointerListener.h"

namespace Boltrix3D {

class GameUIHandler;

// The tappable outline that stands on an extra position until its box arrives.
class AddBucketSpriteClicker : public Component, public ColliderListener {
 public:
  Ref<GameUIHandler> gameUiHandler;
  float _scaleDuration = 0.2f;
  Ease _scaleEase = Ease::OutBack;

 private:
  void OnStart() override;
  void OnColliderPress() override;
  void OnColliderRelease() override;

  Vec3 _originalScale{1}, _clickedScale{1};
  bool pressed_ = false;
};

}  // namespace Boltrix3D
