#pragma once

namespace Boltrix3D {

// For components that react to the pointer. An event goes to the listeners of the nearest object that has any, at
// or above the hit area under the pointer. Input::PointerPosition says where it is.
class PointerListener {
 public:
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown() {}
  // Every further frame of a press that began here, wherever the pointer has gone.
  virtual void OnPointerHeld() {}
  // The end of a press that began here.
  virtual void OnPointerUp() {}
  // Follows OnPointerUp if the pointer is still here.
  virtual void OnPointerClick() {}

 protected:
  ~PointerListener() = default;
};

// For components on an object with a collider, which a camera shows under the pointer. The interface does not
// shield colliders; ask Pointer::IsOverUI where it should.
class ColliderListener {
 public:
  virtual void OnColliderPress() {}
  // The end of a press that began here, wherever the pointer has gone.
  virtual void OnColliderRelease() {}

 protected:
  ~ColliderListener() = default;
};

}  // namespace Boltrix3D
