/*
 * Shows either the offer of coins for an ad or the note in its place, depending on whether ads are
 * on when the panel is enabled, and plays the coin animation half a second after the ad's coins
 * are announced.
 */
#include "Game/UI/GameShopPanel.h"

#include "Ads/AdsManager.h"
#include "Core/ActionManager.h"
#include "Core/Effects/RewardAnimation.h"
#include "Core/Extension.h"
#include "Game/Services/FreeCoinsGrant.h"

namespace Boltrix3D {

void GameShopPanel::OnEnable() {
  const bool adsOn = AdsManager::instance->IsCurrentPlaterformAdsEnabled();
  watchAdOffer->SetActive(adsOn);
  noOfferNote->SetActive(!adsOn);
  Listen(ActionManager::OnGetFreeCoinsAdWatched, &GameShopPanel::PlayCoinCollectAnimation);
}

void GameShopPanel::OnClick_WatchAdToGetCoinBtn() { FreeCoinsGrant::instance->OnClick_WatchAdToGetCoinBtn(); }

void GameShopPanel::PlayCoinCollectAnimation() {
  StartRoutine(Extension::WaitAndCall(0.5f, [this] { rewardAnimation->PlayParticle(); }));
}

}  // namespace Boltrix3D
