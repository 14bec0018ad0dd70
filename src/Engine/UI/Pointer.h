#pragma once

#include "Engine/Runtime/Subsystem.h"
#include "Engine/UI/HitArea.h"

namespace Boltrix3D {

// Finds what is under the pointer at the start of each frame, and tells its listeners.
class Pointer : public Subsystem<Pointer> {
 public:
  static bool IsOverUI() { return Get().overUI_; }
  static bool IsOverPopup() { return Get().overPopup_; }

  // The object whose listeners would hear a press at a screen point, or null. Nothing of the game's while a choice is
  // held.
  static Object* ListenerAt(Vec2 screenPoint);

  void Dispatch();

 private:
  void DispatchToUI(Ref<Object> target);
  void DispatchToColliders(bool held);

  Ref<Object> hovered_, pressed_, pressedCollider_;
  bool overUI_ = false, overPopup_ = false;
};

}  // namespace Boltrix3D
