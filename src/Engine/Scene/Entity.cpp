/*
 * Gives each entity a slot and generation; raising the generation outdates old ids.
 */
#include "Engine/Scene/Entity.h"

namespace Boltrix3D {

Entity::Entity() {
  if (freeSlots_.empty()) {
    freeSlots_.push_back(static_cast<std::uint32_t>(generations_.size()));
    generations_.push_back(1);
  }
  id_ = {freeSlots_.back(), generations_[freeSlots_.back()]};
  freeSlots_.pop_back();
}

void Entity::Expire() {
  // Freeing a slot twice would give it two tenants.
  if (!IsAlive()) return;
  ++generations_[id_.slot];
  freeSlots_.push_back(id_.slot);
}

}  // namespace Boltrix3D
