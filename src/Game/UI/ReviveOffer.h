#pragma once

#include "Engine/Scene/Object.h"

namespace Boltrix3D {

class GameUIHandler;

// What the revive and lose panels have in common: a revive for an ad.
class ReviveOffer : public Component {
 public:
  Ref<GameUIHandler> gameUIHandler;

  void OnClick_ReviveBtn();
  void GiveRevive();

 protected:
  void OnEnable() override;
};

}  // namespace Boltrix3D
