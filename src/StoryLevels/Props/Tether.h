#pragma once

#include <optional>

#include "Engine/Render/AlphaGroup.h"
#include "Engine/Scene/Template.h"
#include "Game/Screw/Screw.h"

namespace Boltrix3D {

// Stretches its object, which is drawn hanging down from its origin, to a point that moves. It goes with that point,
// and falls away when it snaps. It moves itself rather than by tweens, which would allocate in a frame of play.
class Tether : public Component {
 public:
  Ref<Object> end;
  float drawnLength = 1;
  Ref<Screw> heldBy;  // optional: it snaps when this screw is taken
  Event<> snapped;

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void Snap();
  void Fall();

  Ref<AlphaGroup> fade_;
  std::optional<Vec2> snappedAt_;  // its height and its length then
  float fallen_ = 0;
};

}  // namespace Boltrix3D
