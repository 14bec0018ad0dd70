#pragma once

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// Keeps a decoration gently moving: to and fro about wherever it is put, or steadily round.
class Sway : public Component {
 public:
  struct Motion {
    Vec2 travel{0};  // each way
    float tilt = 0;  // degrees each way
    float seconds = 3;
    float phase = 0;  // share of a period
    float spin = 0;   // degrees a second
  };

  explicit Sway(Motion motion) : motion_(motion) {}

 private:
  void OnUpdate() override;

  Motion motion_;
  double elapsed_ = 0;
  Vec2 offset_{0};
};

}  // namespace Boltrix3D
