#pragma once

#include <array>

#include "Engine/Math/Color.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tween.h"

namespace Boltrix3D {

class AlphaGroup;
class Graphic;
class UIRect;

// Tweens from a property's present value to `to`. The target of each is the object, also when a component is given.
namespace Tweens {

enum Axis { kX, kY };

Tween Value(Entity& target, float from, float to, float seconds, const std::function<void(float)>& set);

Tween Move(Object& object, Vec3 to, float seconds);
Tween Move(Object& object, Axis axis, float to, float seconds);
Tween LocalMove(Object& object, Vec3 to, float seconds);
Tween LocalMove(Object& object, Axis axis, float to, float seconds);
Tween AnchoredMove(UIRect& rect, Vec2 to, float seconds);
Tween AnchoredMove(UIRect& rect, Axis axis, float to, float seconds);

Tween Scale(Object& object, Vec3 to, float seconds);
Tween Scale(Object& object, float to, float seconds);
Tween Scale(Object& object, Axis axis, float to, float seconds);

// By the shortest way.
Tween Rotate(Object& object, Quat to, float seconds);
Tween LocalRotate(Object& object, Quat to, float seconds);
// By any number of degrees about the object's own z axis; positive is anticlockwise on the screen.
Tween Spin(Object& object, float degrees, float seconds);

Tween Fade(AlphaGroup& group, float to, float seconds);
Tween Fade(Graphic& graphic, float to, float seconds);

struct Shake {
  Vec3 strength{1};
  int vibrations = 10;    // a second
  float randomness = 90;  // degrees by which a swing may differ from straight back
};

// These fade out, and end on the value they started from.
Tween ShakePosition(Object& object, Shake shake, float seconds);
Tween ShakeScale(Object& object, Shake shake, float seconds);
// `elasticity`, from 0 to 1, is how far the swings back go past the starting scale.
Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrations = 10, float elasticity = 1);

// ShakePosition for a component to play in its late steps: unlike a tween, starting one allocates nothing.
class PositionShake {
 public:
  void Start(Object& object, Shake shake, float seconds);
  void Step(float seconds);

 private:
  static constexpr int kMostSwings = 64;

  Ref<Object> object_;
  Vec3 rest_{0};
  std::array<Vec3, kMostSwings + 2> swings_{};  // from nought and back to it
  int count_ = 0;
  float seconds_ = 0, elapsed_ = 0;
};

}  // namespace Tweens

}  // namespace Boltrix3D
