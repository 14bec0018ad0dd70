#pragma once

#include "Engine/Runtime/Time.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// Moves its object through the world at a steady speed.
class BlockMover : public Component {
 public:
  enum class MoveDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

  MoveDirection moveDirection = MoveDirection::Right;  // read before the first frame
  float moveSpeed = 5;
  bool canMove = true;

 private:
  void OnStart() override { moveVector = std::array{kUp, -kUp, -kRight, kRight}[static_cast<int>(moveDirection)]; }
  void OnUpdate() override {
    if (canMove) object().SetPosition(object().Position() + moveVector * moveSpeed * Time::Delta());
  }

  Vec3 moveVector{0};
};

}  // namespace Boltrix3D
