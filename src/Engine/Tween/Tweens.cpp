/*
 * Builds tweens whose `begin` reads the starting value when play starts, and whose setter then
 * blends from there to the goal. Most go through Property, which takes a getter and a setter for
 * its owner. Coordinate wraps such a pair so that it touches one axis, and hands the result to
 * Property. Value and Spin make their own closures, since one has a fixed start and the other must
 * be able to turn further than a blend of rotations would.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Render/AlphaGroup.h"
#include "Engine/Render/Graphic.h"
#include "Engine/UI/UIRect.h"

namespace Boltrix3D::Tweens {

namespace {

template <class T>
T Blend(T from, T to, float t) {
  // Not clamped: an ease that overshoots to 1.1 takes a blend from 1 to 1.2 as far as 1.22.
  return glm::mix(from, to, t);
}
// glm::slerp takes the shorter arc, so a goal 270 degrees away is reached by turning 90 degrees
// the other way.
Quat Blend(Quat from, Quat to, float t) { return glm::slerp(from, to, t); }

Object& TargetOf(Object& object) { return object; }
// With the object as target, TweenPlayer::KillAll on an object also stops the tweens of its
// components.
Object& TargetOf(Component& component) { return component.object(); }

// The change is made with the tween and kept by its `begin`, and the setter holds no more than its address, which
// std::function keeps without allocating: a tween may start in any frame of play.
template <class Owner, class T, class Getter, class Setter>
Tween Property(Owner& owner, Getter get, Setter set, T to, float seconds) {
  struct Change {
    Ref<Owner> owner;
    Getter get;
    Setter set;
    T from, to;
  };
  // `from` holds `to` only until `begin` runs, which overwrites it before there is a setter to
  // read it.
  auto change = std::make_shared<Change>(Change{owner, get, set, to, to});
  return {TargetOf(owner), seconds, [change]() -> Tween::Setter {
            // Read at the start of play and not when the tween is made, so that a later step of a
            // sequence sets out from where the earlier ones left the value.
            change->from = std::invoke(change->get, *change->owner);
            return [&change = *change](float t) {
              std::invoke(change.set, *change.owner, Blend(change.from, change.to, t));
            };
          }};
}

// One coordinate of a vector property; the others stay free for other tweens.
template <class Owner, class Getter, class Setter>
Tween Coordinate(Owner& owner, Getter get, Setter set, Axis axis, float to, float seconds) {
  const auto getOne = [get, axis](Owner& of) { return std::invoke(get, of)[axis]; };
  const auto setOne = [get, set, axis](Owner& of, float value) {
    // Reads the whole vector again at each call, so that what others wrote to the remaining axes
    // is kept: setting kX to 5 on (3, 7) writes (5, 7).
    auto vector = std::invoke(get, of);
    vector[axis] = value;
    std::invoke(set, of, vector);
  };
  return Property(owner, getOne, setOne, to, seconds);
}

void SetScale(Object& object, Vec3 scale) { object.SetLocalScale(scale); }

}  // namespace

Tween Value(Entity& target, float from, float to, float seconds, const std::function<void(float)>& set) {
  // Both closures hold copies of `set`, so the caller's function object may go at once, but
  // whatever it refers to must outlive the tween.
  return {target, seconds, [=]() -> Tween::Setter { return [=](float t) { set(Blend(from, to, t)); }; }};
}

Tween Move(Object& object, Vec3 to, float seconds) {
  return Property(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween Move(Object& object, Axis axis, float to, float seconds) {
  return Coordinate(object, &Object::Position, &Object::SetPosition, axis, to, seconds);
}

Tween LocalMove(Object& object, Vec3 to, float seconds) {
  return Property(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween LocalMove(Object& object, Axis axis, float to, float seconds) {
  return Coordinate(object, &Object::LocalPosition, &Object::SetLocalPosition, axis, to, seconds);
}

Tween AnchoredMove(UIRect& rect, Vec2 to, float seconds) {
  return Property(rect, &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition, to, seconds);
}

Tween AnchoredMove(UIRect& rect, Axis axis, float to, float seconds) {
  return Coordinate(rect, &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition, axis, to, seconds);
}

Tween Scale(Object& object, Vec3 to, float seconds) {
  return Property(object, &Object::LocalScale, SetScale, to, seconds);
}

Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }

Tween Scale(Object& object, Axis axis, float to, float seconds) {
  return Coordinate(object, &Object::LocalScale, SetScale, axis, to, seconds);
}

Tween Rotate(Object& object, Quat to, float seconds) {
  return Property(object, &Object::Rotation, &Object::SetRotation, to, seconds);
}

Tween LocalRotate(Object& object, Quat to, float seconds) {
  return Property(object, &Object::LocalRotation, &Object::SetLocalRotation, to, seconds);
}

Tween Spin(Object& object, float degrees, float seconds) {
  return {object, seconds, [&object, degrees]() -> Tween::Setter {
            // Turns the rotation noted at the start by the whole angle so far, and not the last
            // frame's by a little more, so rounding does not pile up. With 720 degrees, a progress
            // of 0.25 is half a turn.
            return [&object, degrees, from = object.LocalRotation()](float t) {
              object.SetLocalRotation(from * TurnAbout(kForward, degrees * t));
            };
          }};
}

Tween Fade(AlphaGroup& group, float to, float seconds) {
  // std::invoke can read a data member through its pointer, but writing one takes a lambda.
  return Property(
      group, &AlphaGroup::alpha, [](AlphaGroup& of, float alpha) { of.alpha = alpha; }, to, seconds);
}

Tween Fade(Graphic& graphic, float to, float seconds) {
  return Property(
      graphic, [](Graphic& of) { return of.color.a; }, [](Graphic& of, float alpha) { of.color.a = alpha; }, to,
      seconds);
}

}  // namespace Boltrix3D::Tweens
