#pragma once

#include <cstdint>
#include <vector>

namespace Boltrix3D {

// Names an entity for as long as it lives. Slots are reused; generations tell their tenants apart.
struct EntityId {
  std::uint32_t slot = 0, generation = 0;
  bool operator==(const EntityId&) const = default;
};

// Anything that a Ref can point at: objects and components. Main thread only.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() { Expire(); }

  EntityId id() const { return id_; }
  bool IsAlive() const { return IsAlive(id_); }
  static bool IsAlive(EntityId id) { return id.generation != 0 && generations_[id.slot] == id.generation; }

 protected:
  Entity();
  // From now on every Ref to this entity tests false.
  void Expire();

 private:
  static inline std::vector<std::uint32_t> generations_, freeSlots_;
  EntityId id_;
};

}  // namespace Boltrix3D
