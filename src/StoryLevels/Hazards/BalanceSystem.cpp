/*
 * Carries the stone's movement over to both ropes and the platform in each physics step. Once the
 * travel is used up, the stone is put back at its locked position instead.
 */
#include "StoryLevels/Hazards/BalanceSystem.h"

#include "Core/ActionManager.h"

namespace Boltrix3D {

void BalanceSystem::OnEnable() { Listen(ActionManager::OnStoryLevelWin, &BalanceSystem::StopBalanceSystem); }

void BalanceSystem::OnFixedUpdate() {
  if (limitReached)
    stone->SetLocalPosition(lockedStonePosition);
  else
    FollowStone();
  for (Object* wheel : {&*Round_1, &*Round_2})
    wheel->SetLocalRotation(glm::normalize(wheel->LocalRotation() * TurnAbout(kForward, -5)));
}

void BalanceSystem::FollowStone() {
  // A stone at -3.2 on a line of -3 wants -0.2, which lifts the platform by 0.2 if that much
  // travel is left.
  const float wanted = stone->LocalPosition().y - StoneLine->size->y, left = maxManLineMove - manLineMovedAmount;
  if (wanted == 0) return;
  limitReached = glm::abs(wanted) >= left;
  const float move = glm::clamp(wanted, -left, left);
  StoneLine->size->y += move;
  ManLine->size->y += move;
  PletFrom->SetLocalPosition(PletFrom->LocalPosition() - kUp * move);
  manLineMovedAmount += glm::abs(move);
  if (limitReached) HoldStone();
}

void BalanceSystem::StopBalanceSystem() {
  // Following ends here, so the body must be made kinematic or the stone would fall on alone.
  SetEnabled(false);
  HoldStone();
}

void BalanceSystem::HoldStone() {
  if (stone) lockedStonePosition = stone->LocalPosition();
  if (!stoneRigidbody) return;
  stoneRigidbody->Halt();
  stoneRigidbody->type = RigidBody2D::Type::Kinematic;
}

}  // namespace Boltrix3D
