#pragma once

#include "Engine/Physics2D/RigidBody2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// A pulley: as the stone on one rope sinks, the character's platform on the other rises, until the travel is used up.
class BalanceSystem : public Component {
 public:
  Ref<Object> stone;
  Ref<RigidBody2D> stoneRigidbody;  // optional
  Ref<SpriteRenderer> StoneLine;    // its height is the stone's local y: negative, for a stone that hangs below it
  Ref<SpriteRenderer> ManLine;
  Ref<Object> PletFrom;
  Ref<Object> Round_1, Round_2;
  float maxManLineMove = 2;
  float manLineMovedAmount = 0;  // moves count whichever way they go
  bool limitReached = false;
  Vec3 lockedStonePosition{0};

  void StopBalanceSystem();

 private:
  void OnEnable() override;
  void OnFixedUpdate() override;

  void FollowStone();
  void HoldStone();
};

}  // namespace Boltrix3D
