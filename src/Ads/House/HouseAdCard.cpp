#include "Ads/House/HouseAdCard.h"

#include "Engine/Async/Jobs.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/Time.h"
#include "Platform/Log.h"

namespace Boltrix3D {

namespace {

constexpr float kCountdownSeconds = 3;
// A script skips the dull part, but reads the farewell for as long as a pop-up under the ad takes to leave.
constexpr float kScriptedWatchSeconds = 0.1f, kScriptedFarewellSeconds = 0.2f;

}  // namespace

void HouseAdCard::OnEnable() { Input::SetPointerOnly(true); }

void HouseAdCard::OnDisable() { Input::SetPointerOnly(false); }

void HouseAdCard::Play(Audience audience, FullScreenAd::Events events) {
  audience_ = audience;
  events_ = std::move(events);
  Report(events_.opened);
  StartRoutine(Run());
}

Routine HouseAdCard::Run() {
  if (!WaitsForTap()) {
    co_await Wait::Seconds(kScriptedWatchSeconds, Clock::Real);
    if (audience_ == Audience::ClosesEarly) co_return OnClick_AdCloseBtn();
    Earn();
    // The game meanwhile takes its reward under the ad.
    if (countdown) co_await Wait::Seconds(kScriptedFarewellSeconds, Clock::Real);
    co_return OnClick_AdCloseBtn();
  }
  for (float left = kCountdownSeconds; countdown && left > 0; left -= Time::RealDelta()) {
    countdownBar->SetValue(1 - left / kCountdownSeconds);
    countdownText->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    co_await Wait::NextFrame();
  }
  Earn();
}

void HouseAdCard::Earn() {
  watched_ = true;
  farewell->SetActive(true);
  if (!countdown) return;
  countdown->SetActive(false);
  Report([earned = events_.rewardEarned] { earned(1, "reward"); });
}

void HouseAdCard::OnClick_Ad() {
  if (watched_) OnClick_AdCloseBtn();
}

void HouseAdCard::OnClick_AdCloseBtn() {
  Report(events_.closed);
  object().SetActive(false);
  object().Destroy();
}

void HouseAdCard::Report(std::function<void()> report) {
  Jobs::Post([report = std::move(report), heard = reportsHeard_, turn = reportsMade_++] {
    for (int before = *heard; before != turn; before = *heard) heard->wait(before);
    try {
      report();
    } catch (const std::exception& error) {
      // A listener that throws has had its say; the reports after it, "closed" among them, must still come.
      Log::Error("An ad listener failed: {}", error.what());
    }
    ++*heard;
    heard->notify_all();
  });
}

}  // namespace Boltrix3D
