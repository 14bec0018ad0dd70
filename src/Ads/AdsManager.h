#pragma once

#include "Ads/FirebaseJsonData.h"
#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// The service that outlives every scene and holds the configuration in force.
class AdsManager : public Component {
 public:
  static inline Ref<AdsManager> instance;

  std::string _defaultAdsData;  // the packaged configuration text
  FirebaseJsonData _firebaseJsonData;

  void FetchDefaultData();

 private:
  void OnCreate() override;
};

}  // namespace Boltrix3D
