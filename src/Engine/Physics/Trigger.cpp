#include "Engine/Physics/Trigger.h"

#include <algorithm>
#include <glm/vector_relational.hpp>

#include "Engine/Scene/Object.h"

namespace Boltrix3D {

namespace {

// Room for what usually stands in a trigger at once, so that the first to enter in play allocates nothing.
constexpr std::size_t kUsuallyInside = 16;

}  // namespace

Trigger::Trigger(Box box) : box_(box) {
  for (auto* colliders : {&before_, &inside_}) colliders->reserve(kUsuallyInside);
}

void Trigger::OnFixedUpdate() {
  before_.swap(inside_);
  inside_.clear();
  for (Collider* collider : Collider::Running())
    if (Reaches(*collider)) inside_.emplace_back(collider);
  for (const Ref<Collider>& collider : inside_)
    if (collider && std::ranges::count(before_, collider) == 0) entered.Raise(collider->object());
}

bool Trigger::Reaches(const Collider& collider) const {
  Vec3 low(std::numeric_limits<float>::max()), high = -low;
  for (const Collider::Hull& hull : collider.Hulls())
    for (const Vec3 point : hull) {
      const Vec3 fromCentre = object().ToLocal(collider.object().ToWorld(point)) - box_.centre;
      low = glm::min(low, fromCentre);
      high = glm::max(high, fromCentre);
    }
  return glm::all(glm::lessThan(glm::max(low, -high), box_.halfSize));
}

}  // namespace Boltrix3D
