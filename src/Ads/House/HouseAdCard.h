#pragma once

#include <atomic>

#include "Ads/House/Audience.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Platform/AdSdk.h"

namespace Boltrix3D {

// One full-screen house ad. A rewarded one counts down first, and pays as its countdown runs out, while it still
// covers the game, so that the game has its reward ready by the time it closes.
class HouseAdCard : public Component {
 public:
  // Only a rewarded ad has these three.
  Ref<Object> countdown;
  Ref<Slider> countdownBar;
  Ref<Label> countdownText;
  Ref<Object> farewell;  // invites the tap that closes; appears when there is no countdown left

  void Play(Audience audience, FullScreenAd::Events events);
  bool WaitsForTap() const { return audience_ == Audience::Person; }

  void OnClick_AdCloseBtn();
  // A tap anywhere else, which must not cost the player the reward.
  void OnClick_Ad();

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine Run();
  void Earn();
  // Jobs run side by side: each report waits for the one before, so that the game hears them in the order they
  // were made, the opening first.
  void Report(std::function<void()> report);

  Audience audience_ = Audience::Person;
  FullScreenAd::Events events_;
  bool watched_ = false;
  int reportsMade_ = 0;
  std::shared_ptr<std::atomic<int>> reportsHeard_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace Boltrix3D
