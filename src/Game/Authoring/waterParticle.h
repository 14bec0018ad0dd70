#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// Shows a splash when a tapped screw leaves the water.
class waterParticle : public Component {
 public:
  Box volume;  // the water; it is no collider, so it stops neither taps nor screws
  Ref<Object> splash;

 private:
  void OnFixedUpdate() override;

  std::vector<Ref<Collider>> submerged_;
};

}  // namespace Boltrix3D
