/*
 * Keeps template-made objects switched off until they are wanted; the active flag alone says which
 * are free, so no separate list has to match it.
 */
#include "StoryLevels/Props/ObjectPool.h"

namespace Boltrix3D {

void UseUp(Object& object) {
  if (object.Get<PooledObject>())
    object.SetActive(false);
  else
    object.Destroy();
}

void ObjectPool::Grow() {
  Object& made = Instantiate(made_, &*parent_);
  made.GetOrAdd<PooledObject>();
  if (const auto* body = made.Get<RigidBody2D>()) freshVelocity_ = body->velocity;
  made.SetActive(false);
  objects_.emplace_back(made);
}

Object& ObjectPool::Take() {
  DropDestroyed(objects_);
  for (std::size_t tried = 0; tried < objects_.size(); ++tried) {
    Object& candidate = *objects_[next_ % objects_.size()];
    // With three objects and next_ at 3, index 0 is tried and next_ becomes 1.
    next_ = next_ % objects_.size() + 1;
    if (candidate.IsActiveSelf()) continue;
    if (auto* body = candidate.Get<RigidBody2D>()) {
      body->velocity = freshVelocity_;
      body->angularVelocity = 0;
    }
    return candidate;
  }
  Grow();
  next_ = 0;
  return *objects_.back();
}

}  // namespace Boltrix3D
