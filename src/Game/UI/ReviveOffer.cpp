/*
 * Trades a rewarded ad for a revive: the click asks CanRevive before showing the ad, and the ad's
 * event brings GiveRevive, which calls ReviveAfterAd.
 */
#include "Game/UI/ReviveOffer.h"

#include "Ads/AdsManager.h"
#include "Core/ActionManager.h"
#include "Game/UI/GameUIHandler.h"

namespace Boltrix3D {

void ReviveOffer::OnEnable() { Listen(ActionManager::OnReviveAdWatched, &ReviveOffer::GiveRevive); }

void ReviveOffer::OnClick_ReviveBtn() {
  if (gameUIHandler->CanRevive())
    AdsManager::instance->ShowRewardedAd(ActionManager::OnReviveAdWatched.CurrentHandlers());
}

void ReviveOffer::GiveRevive() { gameUIHandler->ReviveAfterAd(); }

}  // namespace Boltrix3D
