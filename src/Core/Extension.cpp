/*
 * Offers a delayed call and a jump tween, which runs a value from 0 to 1 and places the object at
 * the matching point of the arc.
 */
#include "Core/Extension.h"

#include "Engine/Tween/Tweens.h"

namespace Boltrix3D::Extension {

Routine WaitAndCall(float waitTime, std::function<void()> action) {
  co_await Wait::Seconds(waitTime);
  if (action) action();
}

Vec3 CalcJumpVector(Vec3 from, Vec3 to, float time, Vec3 upVector, float jumpheight) {
  // The height factor is 0 at both ends and 1 in the middle; at time 0.25 it is 1 - 0.25 = 0.75.
  return from + (to - from) * time + NormalizedOrZero(upVector) * (4 * time - 4 * time * time) * jumpheight;
}

Tween DOVectorJump(Object& transform, Vec3 endValue, Vec3 upVector, float jumpheight, float duration) {
  // The start position is captured once, when the tween is made.
  return Tweens::Value(transform, 0, 1, duration, [=, &transform, from = transform.Position()](float time) {
    transform.SetPosition(CalcJumpVector(from, endValue, time, upVector, jumpheight));
  });
}

}  // namespace Boltrix3D::Extension
