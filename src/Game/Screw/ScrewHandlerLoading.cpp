// ScrewHandler: the panel that covers the scene while the level starts.

#include "Ads/AdsManager.h"
#include "Engine/Math/Scalars.h"
#include "Engine/Render/AlphaGroup.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Screw/ScrewHandler.h"

namespace Boltrix3D {

// The bar knows nothing of the real progress: it runs for a random time, and hesitates once on the way.
Routine ScrewHandler::ShowLoadingFillBar() {
  const float runningTime = Random::Range(minLoadingTime, maxLoadingTime), holdPoint = Random::Range(0.3f, 0.7f);
  bool held = false;
  for (float elapsed = 0; !isLevelReady_ && elapsed < runningTime;) {
    if (!held && elapsed / runningTime >= holdPoint) {
      held = true;
      ShowLoadingProgress(std::max(holdPoint, loadingSlider->Value()));
      co_await Wait::Seconds(1);
    } else {
      elapsed += Time::Delta();
      ShowLoadingProgress(Clamp01(elapsed / runningTime));
    }
    co_await Wait::NextFrame();
  }
  ShowLoadingProgress(1);
}

void ScrewHandler::ShowLoadingProgress(float progress) {
  loadingSlider->SetValue(progress);
  loadingPercent->SetText(fmt::format("{}%", RoundToInt(progress * 100)));
}

// The bar cannot tell a slow start from a stuck one, so after a while the player may leave: a download that keeps
// trickling in never stalls long enough to fail.
Routine ScrewHandler::OfferHomeWhileSlow() {
  co_await Wait::Seconds(offerHomeAfter);
  if (!isLevelReady_ && !loadingFailedNotice->IsActive()) loadingHomeButton->SetActive(true);
}

// The notice has a Home button of its own.
void ScrewHandler::ShowLoadingFailed() {
  loadingHomeButton->SetActive(false);
  loadingFailedNotice->SetActive(true);
}

Routine ScrewHandler::CloseLoadingPanel() {
  constexpr float kClosingSeconds = 0.5f, kFadeSeconds = 0.2f;
  co_await Wait::Seconds(kClosingSeconds - kFadeSeconds);
  // At a low frame rate the colouring takes longer than that, and a screw must not be tapped before it has its colour.
  while (!isLevelStarted_) co_await Wait::NextFrame();
  Tweens::Fade(loadingPanel->GetOrAdd<AlphaGroup>(), 0, kFadeSeconds);
  co_await Wait::Seconds(kFadeSeconds);
  loadingPanel->SetActive(false);
  // The banner comes with the level, not over the screen that it waits behind.
  AdsManager::instance->LoadBannerADS();
}

}  // namespace Boltrix3D
