#pragma once

#include <memory>
#include <vector>

#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Runtime/Recycler.h"
#include "Engine/Runtime/Subsystem.h"

class b2Body;
class b2World;

namespace Boltrix3D {

class Body2D;
class Contacts2D;

// Steps the 2D bodies and tells their listeners what touched. A scene without any costs nothing.
class Physics2D : public Subsystem<Physics2D> {
 public:
  Physics2D();
  ~Physics2D();

  static Vec2 Gravity();
  static void SetGravity(Vec2 gravity);
  // The colliders that reach into a circle, where their objects are now; the oldest first.
  static std::vector<Ref<Collider2D>> OverlapCircle(Vec2 centre, float radius, LayerMask layers = kAllLayers);

  void Add(Collider2D& collider);
  void Remove(const Collider2D& collider);

  void Step(float seconds);
  // Moves the objects between the last two steps, so that motion is smooth at any frame rate.
  void ShowPoses(float fraction);

 private:
  std::unique_ptr<b2World> world_;
  b2Body* ground_;  // what pins and rails are fixed to
  // Colliders are switched on and off as pooled objects come and go, so a body takes the memory of an earlier one.
  Recycler<Body2D> recycler_;
  std::vector<Recycler<Body2D>::Owned> bodies_;
  std::unique_ptr<Contacts2D> contacts_;
  std::uint64_t lastSerial_ = 0;
};

}  // namespace Boltrix3D
