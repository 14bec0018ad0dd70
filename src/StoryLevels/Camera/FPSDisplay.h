#pragma once

#include "Engine/UI/Label.h"

namespace Boltrix3D {

// A developer's overlay, in no shipped scene: shows the frame rate at the top left.
class FPSDisplay : public Component {
 public:
  float updateInterval = 0.5f;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Label> label_;
  float accumulatedTime = 0, fps = 0;
  int frames = 0;
};

}  // namespace Boltrix3D
