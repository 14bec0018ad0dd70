#include "Engine/Physics2D/Contacts2D.h"

#include <algorithm>

#include "Engine/Runtime/Errors.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

namespace {

// Box2D looks for no contact between two bodies of which neither is dynamic.
bool TouchesUnmoved(const Body2D& one, const Body2D& other) {
  if (&one == &other || other.IsDynamic()) return false;
  b2Fixture *own = one.native().GetFixtureList(), *others = other.native().GetFixtureList();
  return b2ContactFilter().ShouldCollide(own, others) && b2TestOverlap(own->GetAABB(0), others->GetAABB(0)) &&
         other.Overlaps(*own->GetShape(), one.native().GetTransform());
}

// A pile of stones or a stream of drops touches a few hundred things at once. Room for that from the start keeps the
// lists from growing during play.
constexpr std::size_t kUsualTouches = 1024;

}  // namespace

Contacts2D::Contacts2D() {
  before_.reserve(kUsualTouches);
  now_.reserve(kUsualTouches);
}

void Contacts2D::Find(std::span<const Recycler<Body2D>::Owned> bodies) {
  before_.swap(now_);
  now_.clear();  // keeps its room, so that a steady scene allocates nothing here
  for (const auto& body : bodies) {
    if (!body->HasListeners()) continue;
    for (const b2ContactEdge* edge = body->native().GetContactList(); edge; edge = edge->next)
      if (edge->contact->IsTouching()) Note(*body, Body2D::Of(*edge->other));
    if (body->IsDynamic()) continue;
    for (const auto& other : bodies)
      if (TouchesUnmoved(*body, *other)) Note(*body, *other);
  }
  std::ranges::sort(now_, {}, &Touch::serials);
}

void Contacts2D::Note(const Body2D& listener, const Body2D& other) {
  now_.push_back({{listener.serial(), other.serial()},
                  listener.collider(),
                  other.collider(),
                  listener.collider().isTrigger || other.collider().isTrigger});
}

void Contacts2D::Deliver() {
  const auto isIn = [](const std::vector<Touch>& touches, const Touch& touch) {
    return std::ranges::binary_search(touches, touch.serials, {}, &Touch::serials);
  };
  for (const Touch& touch : now_) {
    if (!isIn(before_, touch))
      Tell(touch, touch.isTrigger ? &ContactListener2D::OnTriggerEnter2D : &ContactListener2D::OnCollisionEnter2D);
    else if (!touch.isTrigger)
      Tell(touch, &ContactListener2D::OnCollisionStay2D);
  }
  for (const Touch& touch : before_)
    if (!touch.isTrigger && !isIn(now_, touch)) Tell(touch, &ContactListener2D::OnCollisionExit2D);
}

// The entries are blanked, not erased: this may be called from inside Deliver.
void Contacts2D::EndAllOf(const Collider2D& collider) {
  for (Touch& touch : now_) {
    if (touch.other.get() != &collider) continue;
    const Touch ended = touch;
    touch.other = nullptr;
    if (!ended.isTrigger) Tell(ended, &ContactListener2D::OnCollisionExit2D);
  }
}

void Contacts2D::Tell(Touch touch, void (ContactListener2D::*event)(Object&)) {
  const auto canHear = [&] { return touch.other && touch.listener && touch.listener->object().IsActive(); };
  // By index: a listener may add components.
  for (std::size_t i = 0; canHear() && i < touch.listener->object().Components().size(); ++i) {
    Component& component = *touch.listener->object().Components()[i];
    if (auto* listener = dynamic_cast<ContactListener2D*>(&component); listener && component.IsRunning())
      Errors::Guard([&] { (listener->*event)(touch.other->object()); });
  }
}

}  // namespace Boltrix3D
