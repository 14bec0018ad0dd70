#pragma once

#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// For trying out the physics: hangs its own object between two screws.
class DemoScrewScript : public Component {
 public:
  Ref<Object> leftScrew, rightScrew;  // each with a RigidBody
  Ref<Object> squarePart;             // is put right if it is not this component's object

 private:
  void OnStart() override;
};

}  // namespace Boltrix3D
