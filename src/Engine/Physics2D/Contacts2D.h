#pragma once

#include <span>

#include "Engine/Physics2D/Body2D.h"
#include "Engine/Runtime/Recycler.h"

namespace Boltrix3D {

// Compares who touches whom from step to step, and tells the listeners. They are called once Box2D has finished, so
// they may create, disable and destroy whatever they like.
class Contacts2D {
 public:
  Contacts2D();

  void Find(std::span<const Recycler<Body2D>::Owned> bodies);
  void Deliver();
  // `collider` is gone: those who touched it hear so now, while its object can still be looked at.
  void EndAllOf(const Collider2D& collider);

 private:
  // One side of a contact.
  struct Touch {
    std::pair<std::uint64_t, std::uint64_t> serials;
    Ref<Collider2D> listener, other;
    bool isTrigger = false;
  };

  void Note(const Body2D& listener, const Body2D& other);
  static void Tell(Touch touch, void (ContactListener2D::*event)(Object&));

  std::vector<Touch> before_, now_;  // sorted by serials
};

}  // namespace Boltrix3D
