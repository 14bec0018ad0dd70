/*
 * Adds coins when the rewarded-ad event is raised, with one kept instance listening.
 */
#include "Game/Services/FreeCoinsGrant.h"

#include "Ads/AdsManager.h"
#include "Core/ActionManager.h"
#include "Core/Wallet.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

void FreeCoinsGrant::OnCreate() {
  if (instance) return object().Destroy();
  instance = this;
}

void FreeCoinsGrant::OnEnable() {
  // A duplicate may be enabled before its removal takes effect; if it listened too, one ad would
  // pay 30 coins.
  if (instance.get() == this) Listen(ActionManager::OnGetFreeCoinsAdWatched, &FreeCoinsGrant::GiveFreeCoins);
}

void FreeCoinsGrant::OnClick_WatchAdToGetCoinBtn() {
  AdsManager::instance->ShowRewardedAd(ActionManager::OnGetFreeCoinsAdWatched.CurrentHandlers());
}

void FreeCoinsGrant::GiveFreeCoins() { Wallet::AddCoins(kCoins); }

}  // namespace Boltrix3D
