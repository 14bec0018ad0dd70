/*
 * Shakes and punches an object's position or scale by moving it through a list of fading offsets
 * that begins and ends at zero. The tween functions build such a list and hand it to Swing, which
 * wraps it in a Tween. PositionShake does the same without one: Start fills its own array and the
 * caller drives it through Step. Both read the list through SwingAt.
 */
#include <algorithm>
#include <span>

#include "Engine/Runtime/Random.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D::Tweens {

namespace {

// At least two swings, out and back, so that there is at least one offset between the zeros.
int SwingCount(int vibrations, float seconds) {
  return std::max(2, static_cast<int>(static_cast<float>(vibrations) * seconds));
}

// Where a swing through `swings`, which start and end at nought, stands at `t` from 0 to 1.
Vec3 SwingAt(std::span<const Vec3> swings, float t) {
  const float place = t * static_cast<float>(swings.size() - 1);
  // At t = 1 the place is the last entry, so the start is held one before it. The list needs two
  // entries or more, or this subtraction wraps around.
  const std::size_t from = std::min(static_cast<std::size_t>(place), swings.size() - 2);
  return glm::mix(swings[from], swings[from + 1], Evaluate(Ease::OutQuad, place - static_cast<float>(from)));
}

// Swings a vector from its starting value through each of the offsets and back.
template <class Getter, class Setter>
Tween Swing(Object& object, Getter get, Setter set, std::vector<Vec3> offsets, float seconds) {
  offsets.insert(offsets.begin(), Vec3(0));
  offsets.emplace_back(0);
  const auto begin = [&object, get, set, offsets]() -> Tween::Setter {
    // The rest value is read when the tween begins, not when it is made, and each offset is added
    // to it, so no error builds up.
    return [&object, set, offsets, rest = (object.*get)()](float t) { (object.*set)(rest + SwingAt(offsets, t)); };
  };
  // Linear, because SwingAt already eases each swing by itself.
  return Tween(object, seconds, begin).Eased(Ease::Linear);
}

// Fills `offsets` with swings that fade out, each roughly back the way the last one came.
void DrawShake(Shake shake, std::span<Vec3> offsets) {
  const auto count = static_cast<float>(offsets.size() + 1);
  float heading = Random::Range(0, 360);
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    const float tilt = Random::Range(-shake.randomness, shake.randomness);
    const Vec3 direction = TurnAbout(kUp, tilt) * TurnAbout(kForward, heading) * kRight;
    // The divisor is one more than the number of offsets, so the last is still above zero: three
    // offsets have strengths 1, 0.75 and 0.5.
    offsets[i] = direction * shake.strength * (1 - static_cast<float>(i) / count);
    heading += 180 + Random::Range(-shake.randomness, shake.randomness);
  }
}

std::vector<Vec3> ShakeOffsets(Shake shake, float seconds) {
  std::vector<Vec3> offsets(SwingCount(shake.vibrations, seconds) - 1);
  DrawShake(shake, offsets);
  return offsets;
}

// Names the Vec3 overload; Swing could not deduce its setter type from an overloaded name.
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
  // Odd swings go the other way, scaled by the elasticity. With a count of 4 and an elasticity of
  // 0.5, the factors are 1, -0.375 and 0.5.
  for (int i = 0; i < count - 1; ++i)
    offsets.push_back(punch * (i % 2 == 0 ? 1 : -elasticity) * (1 - static_cast<float>(i) / static_cast<float>(count)));
  return Swing(object, &Object::LocalScale, kSetScale, offsets, seconds);
}

void PositionShake::Start(Object& object, Shake shake, float seconds) {
  object_ = object;
  rest_ = object.LocalPosition();
  // Capped to what the array holds. The swings that remain are spread over the whole duration, so
  // a capped shake is slower, not shorter.
  count_ = std::min(SwingCount(shake.vibrations, seconds) - 1, kMostSwings);
  seconds_ = seconds;
  elapsed_ = 0;
  DrawShake(shake, std::span(swings_).subspan(1, count_));
  swings_[count_ + 1] = Vec3(0);
}

void PositionShake::Step(float seconds) {
  if (!object_ || elapsed_ >= seconds_) return;
  elapsed_ += seconds;
  // The step that passes the end is held at 1, which puts the object exactly back at rest; later
  // calls return early.
  const float t = seconds_ > 0 ? std::min(elapsed_ / seconds_, 1.0f) : 1;
  object_->SetLocalPosition(rest_ + SwingAt(std::span(swings_).first(count_ + 2), t));
}

}  // namespace Boltrix3D::Tweens
