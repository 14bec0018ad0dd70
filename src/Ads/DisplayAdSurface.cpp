/*
 * Requests one display ad at start and turns the answer into events, relaying it through the ads
 * manager's queue before it touches the scene.
 */
#include "Ads/DisplayAdSurface.h"

#include "Ads/AdmobAdsHandler.h"
#include "Ads/AdsManager.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

void DisplayAdSurface::OnStart() {
  MainThreadQueue& queue = *AdsManager::instance->_adMobAdsHandler->mainThreadActions;
  Host::services().ads->LoadDisplayAd(unitId, queue.Relay([self = Ref(this)](const std::string& error) {
    // The surface may be gone by the time the answer comes.
    if (self) self->OnLoadEnded(error);
  }));
}

void DisplayAdSurface::OnLoadEnded(const std::string& error) {
  if (!error.empty()) return failedToLoad.Raise(error);
  face->SetActive(true);
  loaded.Raise();
  impression.Raise();
  paid.Raise();
}

}  // namespace Boltrix3D
