#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// Starts the SDK's in-game display ads, and hears the events of the one on its object.
class ImmersiveAd : public Component {
 public:
  void OnAdLoaded();
  void OnAdFailedToLoad(const std::string& error);
  void OnAdImpression();
  void OnAdClicked();
  void OnAdPaidEvent();

 private:
  void OnStart() override;
};

// Switches the objects that carry a display ad on, if the configuration asks for one.
class ImmersiveAdStatusChecker : public Component {
 public:
  std::vector<Ref<Object>> adObjects;

 private:
  void OnEnable() override;
};

}  // namespace Boltrix3D
