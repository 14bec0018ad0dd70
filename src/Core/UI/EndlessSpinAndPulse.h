#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Boltrix3D {

// Keeps a decoration turning and breathing while it is enabled.
class EndlessSpinAndPulse : public Component {
 public:
  int rotationSpeed = 20;  // seconds for a full turn
  int scaleSpeed = 2;      // seconds for each half of the pulse

 private:
  void OnEnable() override;
  void OnDisable() override;

  Tween spin_, pulse_;
};

}  // namespace Boltrix3D
