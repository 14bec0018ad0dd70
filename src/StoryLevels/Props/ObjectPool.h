#pragma once

#include "Engine/Physics2D/RigidBody2D.h"
#include "Engine/Scene/Template.h"

namespace Boltrix3D {

// Marks an object that a pool keeps. Whatever uses it up switches it off rather than destroying it, and it waits there
// until its pool hands it out again, which a pool that holds all it will ever hand out never does.
class PooledObject : public Component {};

// Destroys `object`, or gives it back to its pool.
void UseUp(Object& object);

// Objects made from one template ahead of play and handed out again, so that spawning makes none.
class ObjectPool {
 public:
  ObjectPool(Template made, Ref<Object> parent) : made_(std::move(made)), parent_(std::move(parent)) {}

  // Makes one more, switched off.
  void Grow();
  // One that is switched off, for the caller to place and switch on, its body as fast as the template made it. Only
  // when all are out is a new one made.
  Object& Take();
  int Size() const { return static_cast<int>(objects_.size()); }

 private:
  Template made_;
  Ref<Object> parent_;
  std::vector<Ref<Object>> objects_;
  Vec2 freshVelocity_{0};
  std::size_t next_ = 0;  // where the search for a free one starts: the one given out longest ago comes first
};

}  // namespace Boltrix3D
