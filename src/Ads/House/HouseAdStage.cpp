/*
 * Builds adverts through the supplied factories and keeps the consent answer in the preferences.
 * One stored turn seeds both counters at creation; afterwards each goes its own way, and only the
 * card's is written back, and only with consent.
 */
#include "Ads/House/HouseAdStage.h"

#include "Ads/AdsManager.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Platform/PreferenceStore.h"

namespace Boltrix3D {

namespace {

constexpr const char* kConsentKey = "HouseAds_Consent";
constexpr const char* kTurnKey = "HouseAds_Turn";
constexpr int kUnasked = -1, kDeclined = 0, kAllowed = 1;
// With 7 adverts, 839 % 7 is 6 and the next turn, 0, gives 0, so the rotation stays even across
// the wrap.
constexpr int kTurnsInACycle = 840;  // a multiple of any likely number of adverts

int Consent() { return Host::Preferences().GetInt(kConsentKey, kUnasked); }

}  // namespace

void HouseAdStage::OnCreate() {
  Instance = this;
  cardTurn_ = bannerTurn_ = std::clamp(Host::Preferences().GetInt(kTurnKey, 0), 0, kTurnsInACycle);
}

HouseAdCard& HouseAdStage::ShowCard(bool rewarded) {
  World::Build([&] { card_ = buildCard(cardTurn_, rewarded); });
  cardTurn_ = (cardTurn_ + 1) % kTurnsInACycle;
  if (Consent() == kAllowed) Host::Preferences().SetInt(kTurnKey, cardTurn_);
  return *card_;
}

Object& HouseAdStage::ShowBanner() {
  Ref<Object> banner;
  World::Build([&] { banner = buildBanner(bannerTurn_++); });
  return *banner;
}

bool HouseAdStage::HasConsentAnswer() { return Consent() != kUnasked; }

void HouseAdStage::AskForConsent(std::function<void()> answered) {
  consentAnswered_ = std::move(answered);
  if (!AdsManager::instance->isSplashScreenShowing) return consentForm->SetActive(true);
  // A new player's first sight of the game is its title, not a form.
  Scenes::Loaded().Subscribe(*this, [this](const std::string&) {
    Scenes::Loaded().Unsubscribe(*this);
    // The answer may have come in the meantime, as when HouseAds declines for a script right after
    // asking.
    consentForm->SetActive(!HasConsentAnswer());
  });
}

void HouseAdStage::AnswerConsent(bool allowed) {
  Host::Preferences().SetInt(kConsentKey, allowed ? kAllowed : kDeclined);
  consentForm->SetActive(false);
  // The answer is stored by now, and the member is emptied before the call, so a callback that
  // asks again keeps its new request.
  std::exchange(consentAnswered_, {})();
}

}  // namespace Boltrix3D
