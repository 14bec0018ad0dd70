#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerListener.h"

namespace Boltrix3D {

// Reports the end of a press that began on its object, wherever the pointer has gone.
class OnClickUpListener : public Component, public PointerListener {
 public:
  std::function<void()> OnPointerUpAction;

 private:
  void OnPointerUp() override {
    // A copy, because the action may replace itself.
    if (const auto action = OnPointerUpAction) action();
  }
};

}  // namespace Boltrix3D
