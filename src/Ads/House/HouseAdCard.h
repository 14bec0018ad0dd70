#pragma once

#include "Ads/House/Audience.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Platform/AdSdk.h"

namespace Boltrix3D {

// One full-screen house ad. A rewarded one counts down first, and pays when it is closed after that.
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

  Audience audience_ = Audience::Person;
  FullScreenAd::Events events_;
  bool watched_ = false;
  std::shared_ptr<std::atomic<bool>> openReported_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Boltrix3D
