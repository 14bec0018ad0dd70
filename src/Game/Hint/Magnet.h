#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/UI/UIRect.h"

namespace Boltrix3D {

// The magnet at the edge of the screen, which shows where parked screws go. It rests out of sight.
class Magnet : public Component {
 public:
  float reach = 0;  // how far to the right it comes out

  // Comes out, or stays out, for one more screw.
  void Pull();

 private:
  void OnCreate() override;

  float restX_ = 0;
  Tween motion_;
};

}  // namespace Boltrix3D
