#include "Ads/AdsManager.h"

#include "Ads/DebugLogger.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

void AdsManager::OnCreate() {
  instance = this;
  object().KeepAcrossScenes();
  FetchDefaultData();
}

void AdsManager::FetchDefaultData() {
  _firebaseJsonData = FirebaseJsonData::Parse(_defaultAdsData);
  DebugLogger::Log("Default ADS data loaded. {}", _defaultAdsData);
}

}  // namespace Boltrix3D
