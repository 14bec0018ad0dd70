#include "Game/StoryLevel/RedHighlight.h"

#include "Core/SoundHandler.h"
#include "Engine/Tween/Tweens.h"
#include "Platform/Log.h"

namespace Boltrix3D {

void RedHighlight::PlayRedEffect() {
  if (std::exchange(isRedEffectRunning, true)) return;
  SoundHandler::Instance->PlaySound(SoundType::WarningMessage);
  redEffectTween = Tweens::Fade(*redEffect, 1, 0.5f).Eased(Ease::InOutSine).BackAndForth();
}

void RedHighlight::StopRedEffect() {
  std::exchange(redEffectTween, {}).Kill();
  redEffect->alpha = 0;
  isRedEffectRunning = false;
}

void RedHighlight::Raise() {
  Log::Info("Hit Highlight");
  if (Instance) Instance->PlayRedEffect();
}

void RedHighlight::Clear() {
  if (Instance) Instance->StopRedEffect();
}

}  // namespace Boltrix3D
