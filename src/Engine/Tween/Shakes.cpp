#include <algorithm>

#include "Engine/Runtime/Random.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D::Tweens {

namespace {

int SwingCount(int vibrations, float seconds) {
  return std::max(2, static_cast<int>(static_cast<float>(vibrations) * seconds));
}

// Swings a vector from its starting value through each of the offsets and back.
template <class Getter, class Setter>
Tween Swing(Object& object, Getter get, Setter set, std::vector<Vec3> offsets, float seconds) {
  offsets.insert(offsets.begin(), Vec3(0));
  offsets.emplace_back(0);
  const auto begin = [&object, get, set, offsets]() -> Tween::Setter {
    return [&object, set, offsets, rest = (object.*get)()](float t) {
      const float place = t * static_cast<float>(offsets.size() - 1);
      const std::size_t from = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
      const float blend = Evaluate(Ease::OutQuad, place - static_cast<float>(from));
      (object.*set)(rest + glm::mix(offsets[from], offsets[from + 1], blend));
    };
  };
  return Tween(object, seconds, begin).Eased(Ease::Linear);
}

std::vector<Vec3> ShakeOffsets(Shake shake, float seconds) {
  const int count = SwingCount(shake.vibrations, seconds);
  std::vector<Vec3> offsets;
  float heading = Random::Range(0, 360);
  for (int i = 0; i < count - 1; ++i) {
    const float tilt = Random::Range(-shake.randomness, shake.randomness);
    const Vec3 direction = TurnAbout(kUp, tilt) * TurnAbout(kForward, heading) * kRight;
    offsets.push_back(direction * shake.strength * (1 - static_cast<float>(i) / static_cast<float>(count)));
    heading += 180 + Random::Range(-shake.randomness, shake.randomness);
  }
  return offsets;
}

constexpr void (Transform::*kSetScale)(Vec3) = &Transform::SetLocalScale;

}  // namespace

Tween ShakePosition(Object& object, Shake shake, float seconds) {
  return Swing(object, &Object::LocalPosition, &Object::SetLocalPosition, ShakeOffsets(shake, seconds), seconds);
}

Tween ShakeScale(Object& object, Shake shake, float seconds) {
  return Swing(object, &Object::LocalScale, kSetScale, ShakeOffsets(shake, seconds), seconds);
}

Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrations, float elasticity) {
  const int count = SwingCount(vibrations, seconds);
  std::vector<Vec3> offsets;
  offsets.reserve(count);
  for (int i = 0; i < count - 1; ++i)
    offsets.push_back(punch * (i % 2 == 0 ? 1 : -elasticity) * (1 - static_cast<float>(i) / static_cast<float>(count)));
  return Swing(object, &Object::LocalScale, kSetScale, offsets, seconds);
}

}  // namespace Boltrix3D::Tweens
