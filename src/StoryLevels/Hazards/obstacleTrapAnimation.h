#pragma once

#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Scene/Object.h"
#include "Platform/Log.h"

namespace Boltrix3D {

// Two jaws that close on the character while a stone touches this object's collider.
class obstacleTrapAnimation : public Component, public ContactListener2D {
 public:
  Ref<Object> leftObstacle, rightObstacle;
  float minAngle = 33, maxAngle = 55;  // open and closed; the left jaw turns clockwise
  float rotateSpeed = 100;
  float releaseDelay = 0.15f;                    // from the last stone leaving to the jaws opening
  Ref<Object> trapParticleEffect, playerObject;  // optional; the first replaces the second while the trap is shut
  float maxAngleReachedTolerance = 0.5f;
  bool showDebugLogs = true;
  float delayBeforeFail = 1;

  void SetTouching(bool touching);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFixedUpdate() override;
  void OnCollisionEnter2D(Object& other) override;
  void OnCollisionExit2D(Object& other) override;

  float TargetAngle() const { return isTouching ? maxAngle : minAngle; }
  void TurnJaws(float angle);
  void ShowShut(bool shut);
  // The line is made only when it is shown: the trap traces as it closes, in a frame of play.
  template <class... Args>
  void Trace(fmt::format_string<Args...> format, Args&&... args) const {
    if (showDebugLogs) Log::Info("[{}] {}", object().name, fmt::format(format, std::forward<Args>(args)...));
  }

  float angle_ = 0;  // the jaws mirror each other
  bool isTouching = false, maxAngleEventFired = false;
  int touchCount = 0;
  RoutineHandle release_;
};

}  // namespace Boltrix3D
