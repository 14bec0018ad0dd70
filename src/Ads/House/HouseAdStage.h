#pragma once

#include "Ads/House/HouseAdCard.h"

namespace Boltrix3D {

// Puts the house ads and their consent form on the screen, above every scene. The adverts take turns.
class HouseAdStage : public Component {
 public:
  static inline Ref<HouseAdStage> Instance;

  // Each builds the advert whose turn it is. They are made on demand, so that their art is loaded only meanwhile.
  std::function<HouseAdCard&(int turn, bool rewarded)> buildCard;
  std::function<Object&(int turn)> buildBanner;
  Ref<Object> consentForm;

  HouseAdCard& ShowCard(bool rewarded);
  // Null unless a full-screen ad is up.
  HouseAdCard* ShownCard() const { return card_ && card_->IsRunning() ? card_.get() : nullptr; }
  Object& ShowBanner();

  // The one thing that needs consent: remembering, from run to run, whose turn it is.
  static bool HasConsentAnswer();
  void AskForConsent(std::function<void()> answered);
  void OnClick_ConsentAllowBtn() { AnswerConsent(true); }
  void OnClick_ConsentDeclineBtn() { AnswerConsent(false); }

 private:
  void OnCreate() override;
  void AnswerConsent(bool allowed);

  Ref<HouseAdCard> card_;
  int cardTurn_ = 0, bannerTurn_ = 0;
  std::function<void()> consentAnswered_;
};

}  // namespace Boltrix3D
