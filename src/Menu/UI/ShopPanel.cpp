/*
 * Passes the press for free coins on to FreeCoinsGrant, and plays the coin animation once
 * OnGetFreeCoinsAdWatched is raised.
 */
#include "Menu/UI/ShopPanel.h"

#include "Ads/AdsManager.h"
#include "Core/ActionManager.h"
#include "Game/Services/FreeCoinsGrant.h"

namespace Boltrix3D {

void ShopPanel::OnClick_WatchAdToGetCoinBtn() {
  // Without a grant object the press does nothing.
  if (FreeCoinsGrant::instance) FreeCoinsGrant::instance->OnClick_WatchAdToGetCoinBtn();
}

void ShopPanel::OnEnable() {
  if (!AdsManager::instance->IsCurrentPlaterformAdsEnabled()) watchAdOffer->SetActive(false);
  Listen(ActionManager::OnGetFreeCoinsAdWatched, &ShopPanel::PlayCoinCollectAnimation);
}

}  // namespace Boltrix3D
