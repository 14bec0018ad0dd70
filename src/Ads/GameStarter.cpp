/*
 * Drives the loading bar in two stages. It eases towards 20 percent until LoadGame is called,
 * which then leaves for a scene at once, stays put for an update, or starts Fill to complete the
 * bar and open the menu. LoadGame sets _isLoadGameCalled first, which ends the easing, so that the
 * two routines do not fight over the bar.
 */
#include "Ads/GameStarter.h"

#include <fmt/core.h>

#include <numbers>

#include "Ads/AdsManager.h"
#include "Engine/Math/Scalars.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/Random.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Platform/SocialSdk.h"
#include "Platform/Window.h"

namespace Boltrix3D {

namespace {

void ActivateSocialSdk() {
  SocialSdk& social = *Host::services().social;
  if (social.IsInitialized()) return social.ActivateApp();
  social.Initialize([&social] { social.ActivateApp(); });
}

}  // namespace

void GameStarter::OnCreate() {
  Host::services().window->SetVerticalSync(false);
  Host::SetTargetFrameRate(120);
}

void GameStarter::OnEnable() {
  if (loadingBar) loadingBar->SetActive(true);
}

void GameStarter::OnStart() {
  ActivateSocialSdk();
  ShowProgress(0);
  if (loadingText) text_ = StartRoutine(AnimateText());
  StartRoutine(EaseToInitialProgress());
}

void GameStarter::LoadGame() {
  _isLoadGameCalled = true;
  if (AdsManager* service = AdsManager::instance.get()) {
    // No scene is loaded in this case: the dots stop and the screen stays.
    if (service->CheckUpdateStatus()) return text_.Stop();
    const Extra& extra = service->_firebaseJsonData.extra;
    // Checked first, so the game scene wins when both skips are 1.
    if (extra.app_SkipMenuScene == 1) return Scenes::Load(_gameSceneName);
    if (extra.app_SkipSplashScreen == 1) return Scenes::Load(_menuSceneName);
  }
  _totalLoadingTime = Random::Range(1.2f, 1.6f);
  StartRoutine(Fill());
}

Routine GameStarter::AnimateText() {
  for (int dots = 0;; dots = (dots + 1) % 4) {
    loadingText->SetText(_baseText + std::string(dots, '.'));
    co_await Wait::Seconds(0.35f);
  }
}

Routine GameStarter::EaseToInitialProgress() {
  constexpr float kSeconds = 1.5f, kTarget = 0.2f;
  for (float elapsed = 0; elapsed < kSeconds && !_isLoadGameCalled;) {
    elapsed += Time::Delta();
    // A quarter of a sine wave, quick at first and flat at the end: after 0.75 of the 1.5 seconds
    // the bar stands at 0.2 * sin(45°), about 14 percent.
    ShowProgress(kTarget * std::sin(Clamp01(elapsed / kSeconds) * std::numbers::pi_v<float> / 2));
    co_await Wait::NextFrame();
  }
}

Routine GameStarter::Fill() {
  // Filling goes on from where the easing stopped, so the bar does not jump back. From 0.2, a
  // curve value of 0.5 gives 0.2 + 0.8 * 0.5 = 0.6.
  const float start = loadingSlider ? loadingSlider->Value() : 0;
  bool adsRequested = false;
  Scenes::LoadInBackground(_menuSceneName);
  for (float elapsed = 0; elapsed < _totalLoadingTime;) {
    elapsed += Time::Delta();
    const float share = Clamp01(elapsed / _totalLoadingTime);
    const float progress = start + (1 - start) * Clamp01(loadingCurve ? loadingCurve->Evaluate(share) : share);
    ShowProgress(progress);
    // The exchange runs only once progress has passed 1 percent, and from then on it returns true,
    // so the splash ad is requested at most once per fill.
    if (progress > 0.01f && !std::exchange(adsRequested, true) && AdsManager::instance)
      AdsManager::instance->LoadSplashAD();
    co_await Wait::NextFrame();
  }
  ShowProgress(1);
  if (AdsManager::instance) AdsManager::instance->DestroyBanner();
  Scenes::Load(_menuSceneName);
}

void GameStarter::ShowProgress(float progress) {
  if (loadingSlider) loadingSlider->SetValue(progress);
  if (loadingPercent) loadingPercent->SetText(fmt::format("{}%", RoundToInt(progress * 100)));
}

}  // namespace Boltrix3D
