#pragma once

#include "Core/Effects/ParticleAnimation.h"
#include "Core/Preference.h"
#include "Core/Text/LocalizedLabel.h"

namespace Boltrix3D {

// The game's own rate panel, on the panel's object. It sends the player to the store page, and pays for the first
// return from there.
class RateUsManager : public Component {
 public:
  static constexpr IntPreference WENT_TO_REVIEW_KEY{"WentToReview"}, REVIEW_REWARD_KEY{"HasReceivedReviewReward"};

  Ref<ParticleAnimation> particleAnimation;
  Ref<LocalizedLabel> rateUsBtnText;  // optional; stops promising coins once they are paid
  int _coinsForReview = 15;

  void OnReviewButtonClicked();
  void OnCancelButtonClicked() { object().SetActive(false); }

 private:
  void OnStart() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }
  void PayReward();
};

}  // namespace Boltrix3D
