#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/UI/UIRect.h"

namespace Boltrix3D {

// The magnet at the edge of the screen, which shows where parked screws go. It rests out of sight, and stays in view
// while it holds any, so that the player sees which colours wait.
class Magnet : public Component {
 public:
  static constexpr float kTugScale = 1.2f;  // how much larger it stands for a moment as each screw comes

  float reach = 0;  // how far to the right it comes out

  // Comes out, or stays out, for one more screw.
  void Pull();
  // Whether parked screws hang on it; once none do, it goes back.
  void Hold(bool holding);

 private:
  void OnCreate() override;
  void ComeOut();

  float restX_ = 0;
  bool isHolding_ = false;
  Tween motion_;
};

}  // namespace Boltrix3D
