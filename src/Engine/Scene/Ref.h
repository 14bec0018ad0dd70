#pragma once

#include <concepts>
#include <stdexcept>

#include "Engine/Scene/Entity.h"

namespace Boltrix3D {

class DestroyedError : public std::logic_error {
 public:
  DestroyedError() : std::logic_error("a destroyed or missing object was used") {}
};

// A weak handle to an object or component: false once that is destroyed, and following it then throws
// DestroyedError. Any thread may copy a Ref; only the main thread may test or follow one.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), id_(target ? target->id() : EntityId{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  requires std::derived_from<Derived, T> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

  // Null once the target is destroyed.
  T* get() const { return Entity::IsAlive(id_) ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

  T& operator*() const {
    if (!*this) throw DestroyedError();
    return *target_;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return id_ == other.id_; }

 private:
  T* target_ = nullptr;
  EntityId id_;
};

// Removes the handles of destroyed entities from a list.
template <class T>
void DropDestroyed(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

}  // namespace Boltrix3D
