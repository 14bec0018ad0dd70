#include "Game/StoryLevel/RedHighlight.h"

#include "Core/SoundHandler.h"
#include "Engine/Tween/Tweens.h"
#include "Game/StoryLevel/StoryLevelHandler.h"
#include "Platform/Log.h"

namespace Boltrix3D {

void RedHighlight::PlayRedEffect() {
  if (std::exchange(isRedEffectRunning, true)) return;
  SoundHandler::Instance->PlaySound(SoundType::WarningMessage);
  constexpr float kFade = 0.5f;
  redEffectTween = Tweens::Fade(*redEffect, 1, kFade).Eased(Ease::InOutSine).BackAndForth();
  beat_ = Tween::Sequence(*this).ThenWait(kFade).ThenCall([this] { pulsed.Raise(); }).ThenWait(kFade).Looped();
}

void RedHighlight::StopRedEffect() {
  std::exchange(redEffectTween, {}).Kill();
  beat_.Kill();
  redEffect->alpha = 0;
  isRedEffectRunning = false;
}

void RedHighlight::Raise() {
  Log::Info("Hit Highlight");
  if (Instance && !StoryLevelHandler::IsDecided()) Instance->PlayRedEffect();
}

void RedHighlight::Clear() {
  if (Instance) Instance->StopRedEffect();
}

}  // namespace Boltrix3D
