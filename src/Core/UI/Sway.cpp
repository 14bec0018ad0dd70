/*
 * Adds up real time and turns it into a sine swing for position and tilt, plus a steady spin.
 */
#include "Core/UI/Sway.h"

#include <numbers>

#include "Engine/Runtime/Time.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

void Sway::OnUpdate() {
  elapsed_ += Time::RealDelta();
  const auto swing = static_cast<float>(std::sin((elapsed_ / motion_.seconds + motion_.phase) * 2 * std::numbers::pi));
  const Vec2 offset = motion_.travel * swing;
  // Adds only the change in offset, so moves made by others are kept: from 3 to 5 adds 2.
  object().SetLocalPosition(object().LocalPosition() + Vec3(offset - std::exchange(offset_, offset), 0));
  if (motion_.tilt == 0 && motion_.spin == 0) return;
  object().SetLocalRotation(
      TurnAbout(kForward, motion_.tilt * swing + static_cast<float>(std::fmod(motion_.spin * elapsed_, 360))));
}

}  // namespace Boltrix3D
