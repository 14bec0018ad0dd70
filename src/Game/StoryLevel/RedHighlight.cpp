#include "Game/StoryLevel/RedHighlight.h"

#include <cmath>

#include "Core/SoundHandler.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tween/Ease.h"
#include "Game/StoryLevel/StoryLevelHandler.h"
#include "Platform/Log.h"

namespace Boltrix3D {

namespace {

constexpr double kFade = 0.5;  // from where the layer stood to full, and as long back

// How often the layer has been at its brightest after that long.
int PeaksAfter(double seconds) { return static_cast<int>(std::floor((seconds + kFade) / (2 * kFade))); }

}  // namespace

void RedHighlight::PlayRedEffect() {
  if (std::exchange(isRedEffectRunning, true)) return;
  SoundHandler::Instance->PlaySound(SoundType::WarningMessage);
  pulseFrom_ = redEffect->alpha;
  pulseSeconds_ = 0;
}

void RedHighlight::StopRedEffect() {
  redEffect->alpha = 0;
  isRedEffectRunning = false;
}

// Here rather than in tweens, which would allocate in the frame in which the danger begins.
void RedHighlight::OnLateUpdate() {
  if (!isRedEffectRunning || !redEffect) return;
  const double before = std::exchange(pulseSeconds_, pulseSeconds_ + Time::Delta());
  const double inPulse = std::fmod(pulseSeconds_, 2 * kFade) / kFade;
  const float rise = static_cast<float>(inPulse <= 1 ? inPulse : 2 - inPulse);
  redEffect->alpha = glm::mix(pulseFrom_, 1.0f, Evaluate(Ease::InOutSine, rise));
  if (PeaksAfter(pulseSeconds_) > PeaksAfter(before)) pulsed.Raise();
}

void RedHighlight::Raise() {
  Log::Info("Hit Highlight");
  if (Instance && !StoryLevelHandler::IsDecided()) Instance->PlayRedEffect();
}

void RedHighlight::Clear() {
  if (Instance) Instance->StopRedEffect();
}

}  // namespace Boltrix3D
