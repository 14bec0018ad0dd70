#include "Engine/UI/Pointer.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Runtime/Errors.h"
#include "Engine/UI/PointerListener.h"

namespace Boltrix3D {

namespace {

template <class Listener>
void Tell(const Ref<Object>& object, void (Listener::*event)()) {
  // By index: a listener may add components, or destroy the object.
  for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    if (auto* listener = dynamic_cast<Listener*>(&component); listener && component.IsRunning())
      Errors::Guard([&] { (listener->*event)(); });
  }
}

Object* ListenerOf(const HitArea* area) {
  Object* object = area ? &area->object() : nullptr;
  while (object && !object->Get<PointerListener>()) object = object->Parent();
  return object;
}

}  // namespace

Object* Pointer::ListenerAt(Vec2 screenPoint) { return ListenerOf(HitArea::At(screenPoint)); }

void Pointer::Dispatch() {
  const HitArea* area = Input::PointerIsPresent() ? HitArea::At(Input::PointerPosition()) : nullptr;
  overUI_ = area != nullptr;
  overPopup_ = area && area->BelongsToPopup();
  DispatchToUI(ListenerOf(area));
  DispatchToColliders();
}

void Pointer::DispatchToUI(Ref<Object> target) {
  if (target != hovered_) {
    Tell(std::exchange(hovered_, target), &PointerListener::OnPointerExit);
    Tell(target, &PointerListener::OnPointerEnter);
  }
  if (Input::PointerWentDown()) {
    Tell(pressed_ = target, &PointerListener::OnPointerDown);
  } else if (Input::PointerIsDown()) {
    Tell(pressed_, &PointerListener::OnPointerHeld);
  } else if (const Ref<Object> released = std::exchange(pressed_, nullptr)) {
    // A press that Input::Reset cut short ends without a click.
    Tell(released, &PointerListener::OnPointerUp);
    if (Input::PointerWentUp() && released == target) Tell(released, &PointerListener::OnPointerClick);
  }
}

void Pointer::DispatchToColliders() {
  if (Input::PointerWentDown())
    Tell(pressedCollider_ = PickObject(Input::PointerPosition()), &ColliderListener::OnColliderPress);
  if (Input::PointerWentUp()) Tell(std::exchange(pressedCollider_, nullptr), &ColliderListener::OnColliderRelease);
}

}  // namespace Boltrix3D
