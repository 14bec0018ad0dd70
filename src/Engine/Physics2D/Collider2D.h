#pragma once

#include <vector>

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layer.h"

namespace Boltrix3D {

// A circle, or a convex polygon of up to eight corners, in an object's own space.
struct Shape2D {
  std::vector<Vec2> corners;  // anticlockwise; none for a circle
  float radius = 0;

  static Shape2D Circle(float radius) { return {.radius = radius}; }
  static Shape2D Box(Vec2 size, Vec2 centre = Vec2(0));

  bool Contains(Vec2 point) const;
};

// The outline of an object in the x-y plane. It follows its object, unless a dynamic RigidBody2D beside it moves that.
// Its fields, and the object's layer and scale, are read once, at the first physics step after it is enabled.
class Collider2D : public Component {
 public:
  explicit Collider2D(Shape2D outline) : shape(std::move(outline)) {}

  Shape2D shape;
  bool isTrigger = false;        // reports what enters it, and stops nothing
  LayerMask meets = kAllLayers;  // two colliders meet if each names the other's layer; only layers below 16 can
  float density = 1, friction = 0.3f, bounciness = 0;

  Rect WorldBounds() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// For components beside a Collider2D. They hear of contacts after each physics step, whether or not a body is dynamic.
class ContactListener2D {
 public:
  virtual void OnCollisionEnter2D(Object& /*other*/) {}
  virtual void OnCollisionStay2D(Object& /*other*/) {}
  // Also comes, at once, when the other collider is switched off or destroyed.
  virtual void OnCollisionExit2D(Object& /*other*/) {}
  // Either collider is a trigger.
  virtual void OnTriggerEnter2D(Object& /*other*/) {}

 protected:
  ~ContactListener2D() = default;
};

}  // namespace Boltrix3D
