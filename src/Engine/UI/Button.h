#pragma once

#include "Engine/UI/HitArea.h"
#include "Engine/UI/PointerListener.h"

namespace Boltrix3D {

// Raises `clicked` when a press begins and ends on its object's rectangle.
class Button : public Component, public PointerListener {
 public:
  bool interactable = true;
  Event<> clicked;

  template <class Owner, class Handler>
  Button& OnClick(Owner& owner, Handler handler) {
    clicked.Subscribe(owner, std::move(handler));
    return *this;
  }

 private:
  void OnAttach() override { object().GetOrAdd<HitArea>(); }
  void OnPointerClick() override {
    if (interactable) clicked.Raise();
  }
};

}  // namespace Boltrix3D
