/*
 * Opens the store page and pays the coins when the game next regains focus. Two preferences carry
 * the state, so a restart in between does not lose the reward.
 */
#include "Game/Services/RateUsManager.h"

#include "Core/Wallet.h"
#include "Engine/Runtime/Host.h"
#include "Platform/LinkOpener.h"
#include "Platform/Log.h"
#include "Platform/PreferenceStore.h"

namespace Boltrix3D {

void RateUsManager::OnStart() {
  if (REVIEW_REWARD_KEY.IsOn() && rateUsBtnText) rateUsBtnText->SetKey("Rate_again");
}

void RateUsManager::OnReviewButtonClicked() {
  Log::Info("User clicked review button - opening store page");
  if (REVIEW_REWARD_KEY.IsOn()) {
    Log::Info("User already rewarded. Not giving coins again.");
  } else {
    WENT_TO_REVIEW_KEY.Set(1);
    // Written before leaving, as the system may end the game while the store is open.
    FlushPreferences();
  }
  Host::services().links->Open(Host::services().settings.StorePageLink());
}

void RateUsManager::OnApplicationFocus(bool focused) {
  if (!focused) return;
  object().SetActive(false);
  // The end of a pause leads here too; PayReward sets the second key, so a repeated call pays
  // nothing.
  if (WENT_TO_REVIEW_KEY.IsOn() && !REVIEW_REWARD_KEY.IsOn()) PayReward();
}

void RateUsManager::PayReward() {
  Log::Info("🪙 Awarding {} coins for first-time review!", _coinsForReview);
  particleAnimation->PlayCoinAnimation();
  Wallet::AddCoins(_coinsForReview);
  REVIEW_REWARD_KEY.Set(1);
  Host::Preferences().DeleteKey(WENT_TO_REVIEW_KEY.key);
  FlushPreferences();
}

}  // namespace Boltrix3D
