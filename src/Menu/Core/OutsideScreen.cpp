/*
 * Raises isShowingFullScreenAd before `open` runs and starts the delayed reset after it; without
 * an AdsManager, `open` still runs.
 */
#include "Menu/Core/OutsideScreen.h"

#include "Ads/AdsManager.h"

namespace Boltrix3D {

void OpenOutsideScreen(Component& caller, const std::function<void()>& open) {
  if (AdsManager::instance) AdsManager::instance->isShowingFullScreenAd = true;
  open();
  if (AdsManager::instance) caller.StartRoutine(AdsManager::instance->ResetFullscreenFlagAfterDelay());
}

}  // namespace Boltrix3D
