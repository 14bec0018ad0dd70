#pragma once

#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// Pays a few coins for a rewarded ad. Every scene with a shop has one, on an object of its own.
class FreeCoinsGrant : public Component {
 public:
  static constexpr int kCoins = 15;
  static inline Ref<FreeCoinsGrant> instance;

  void OnClick_WatchAdToGetCoinBtn();
  void GiveFreeCoins();

 private:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace Boltrix3D
