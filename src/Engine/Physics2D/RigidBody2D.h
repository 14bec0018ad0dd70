#pragma once

#include <optional>

#include "Engine/Math/Vectors.h"
#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// Lets 2D physics move an object that has a Collider2D. Moving the object by hand puts the body there at the next step.
class RigidBody2D : public Component {
 public:
  // Only a dynamic body is moved by physics; the others stay where they are put.
  enum class Type { Static, Kinematic, Dynamic };

  explicit RigidBody2D(Type bodyType = Type::Dynamic) : type(bodyType) {}

  // These may change at any time.
  Type type;
  Vec2 velocity{0};
  float angularVelocity = 0;  // degrees a second, anticlockwise
  std::optional<Vec2> pin;    // a point of the world about which alone it can turn

  // These are read once, with the collider's fields.
  float linearDamping = 0, angularDamping = 0;  // rates, per second
  bool onVerticalRail = false;                  // it can only rise and fall

  void Halt() {
    velocity = Vec2(0);
    angularVelocity = 0;
  }
};

}  // namespace Boltrix3D
