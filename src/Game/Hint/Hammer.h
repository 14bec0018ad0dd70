#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tween.h"

namespace Boltrix3D {

// The hammer over a part: each time it is switched on it winds up and strikes.
class hammer : public Component {
 public:
  // From the press to the end of the part.
  static constexpr float kStrikeSeconds = 0.8f;

  Ref<Object> CrackEffect;  // its lines are in an AlphaGroup
  Ref<Object> grip;         // the hammer turns about this, and hits where it is not turned

  void OnHammerHitDone();

 private:
  void OnEnable() override;
  void OnDisable() override { swing_.Kill(); }

  Tween swing_;
};

}  // namespace Boltrix3D
