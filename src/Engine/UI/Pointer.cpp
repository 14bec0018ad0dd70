#include "Engine/UI/Pointer.h"

#include "Engine/Input/Input.h"
#include "Engine/Input/PressHold.h"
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

// While a choice is held, only what lies outside the game takes the pointer.
const HitArea* TakerAt(Vec2 screenPoint) {
  const HitArea* area = HitArea::At(screenPoint);
  if (!area || !PressHold::IsOn()) return area;
  const Canvas* canvas = area->object().GetInParents<Canvas>();
  return canvas && canvas->outsideTheGame ? area : nullptr;
}

Object* ListenerOf(const HitArea* area) {
  Object* object = area ? &area->object() : nullptr;
  while (object && !object->Get<PointerListener>()) object = object->Parent();
  return object;
}

}  // namespace

Object* Pointer::ListenerAt(Vec2 screenPoint) { return ListenerOf(TakerAt(screenPoint)); }

void Pointer::Dispatch() {
  const HitArea* area = Input::PointerIsPresent() ? TakerAt(Input::PointerPosition()) : nullptr;
  // A held screen counts as covered, so that nothing that reads the pointer itself takes a drag or a tap either.
  const bool held = PressHold::IsOn();
  overUI_ = held || area != nullptr;
  overPopup_ = held || (area && area->BelongsToPopup());
  DispatchToUI(ListenerOf(area));
  DispatchToColliders(held);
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

// A press that began before the hold still ends.
void Pointer::DispatchToColliders(bool held) {
  if (Input::PointerWentDown() && !held)
    Tell(pressedCollider_ = PickObject(Input::PointerPosition()), &ColliderListener::OnColliderPress);
  if (Input::PointerWentUp()) Tell(std::exchange(pressedCollider_, nullptr), &ColliderListener::OnColliderRelease);
}

}  // namespace Boltrix3D
