#include "Game/Bucket/AddBucketSpriteClicker.h"

#include "Core/SoundHandler.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Pointer.h"
#include "Game/UI/GameUIHandler.h"

namespace Boltrix3D {

void AddBucketSpriteClicker::OnStart() {
  _originalScale = object().LocalScale();
  _clickedScale = _originalScale * 0.9f;
}

void AddBucketSpriteClicker::OnColliderPress() {
  // While it bursts it is out of sight, and a second tap must not buy the other position.
  pressed_ = !Pointer::IsOverUI() && object().Require<SpriteRenderer>().IsRunning();
  if (!pressed_) return;
  SoundHandler::Instance->PlaySound(SoundType::ButtonClick);
  Tweens::Scale(object(), _clickedScale, _scaleDuration).Eased(_scaleEase);
}

void AddBucketSpriteClicker::OnColliderRelease() {
  // A press on a pop-up's button must not count here when its release has just closed the pop-up.
  if (!std::exchange(pressed_, false)) return;
  Tweens::Scale(object(), _originalScale, _scaleDuration).Eased(_scaleEase);
  if (!Pointer::IsOverUI() && GameUIHandler::IsUnlocked(HintType::AddBucketHint))
    gameUiHandler->OnClick_AddBucketButton();
}

}  // namespace Boltrix3D
