#pragma once

#include <functional>

#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tween.h"

namespace Boltrix3D::Extension {

// Waits on game time, then runs `action` if there is one. Start it on the caller's own component.
Routine WaitAndCall(float waitTime, std::function<void()> action);

// The point at `time`, from 0 to 1, of an arc that peaks `jumpheight` above the middle of the straight line.
Vec3 CalcJumpVector(Vec3 from, Vec3 to, float time, Vec3 upVector, float jumpheight);
Tween DOVectorJump(Object& transform, Vec3 endValue, Vec3 upVector, float jumpheight, float duration);

}  // namespace Boltrix3D::Extension
