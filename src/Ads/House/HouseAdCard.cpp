#include "Ads/House/HouseAdCard.h"

#include "Engine/Async/Jobs.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/Time.h"

namespace Boltrix3D {

namespace {

constexpr float kCountdownSeconds = 3;
constexpr float kScriptedSeconds = 0.2f;

}  // namespace

void HouseAdCard::OnEnable() { Input::SetPointerOnly(true); }

void HouseAdCard::OnDisable() { Input::SetPointerOnly(false); }

void HouseAdCard::Play(Audience audience, FullScreenAd::Events events) {
  audience_ = audience;
  events_ = std::move(events);
  Jobs::Post([opened = events_.opened, reported = openReported_] {
    opened();
    *reported = true;
    reported->notify_all();
  });
  StartRoutine(Run());
}

Routine HouseAdCard::Run() {
  if (!WaitsForTap()) {
    co_await Wait::RealSeconds(kScriptedSeconds);
    watched_ = audience_ != Audience::ClosesEarly;
    co_return OnClick_AdCloseBtn();
  }
  for (float left = kCountdownSeconds; countdown && left > 0; left -= Time::RealDelta()) {
    countdownBar->SetValue(1 - left / kCountdownSeconds);
    countdownText->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    co_await Wait::NextFrame();
  }
  watched_ = true;
  if (countdown) countdown->SetActive(false);
  farewell->SetActive(true);
}

void HouseAdCard::OnClick_Ad() {
  if (watched_) OnClick_AdCloseBtn();
}

void HouseAdCard::OnClick_AdCloseBtn() {
  Jobs::Post([events = events_, earned = countdown && watched_, openReported = openReported_] {
    // Jobs run side by side, and a close that overtook the opening would leave the game paused.
    openReported->wait(false);
    if (earned) events.rewardEarned(1, "reward");
    events.closed();
  });
  object().SetActive(false);
  object().Destroy();
}

}  // namespace Boltrix3D
