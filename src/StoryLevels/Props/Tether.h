#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Screw/Screw.h"

namespace Boltrix3D {

// Stretches its object, which is drawn hanging down from its origin, to a point that moves. It goes with that point.
class Tether : public Component {
 public:
  Ref<Object> end;
  float drawnLength = 1;
  Ref<Screw> heldBy;  // optional: it snaps when this screw is taken
  Event<> snapped;

 private:
  void OnStart() override { OnLateUpdate(); }
  void OnLateUpdate() override;
  void Snap();
};

}  // namespace Boltrix3D
