#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/PointerListener.h"

namespace Boltrix3D {

// A value from 0 to 1 along the longer side of its object's rectangle. With a HitArea it can be dragged; without
// one it is a progress bar.
class Slider : public Component, public PointerListener {
 public:
  Ref<UIRect> knob;  // optional; a child, moved by its anchors
  Ref<Image> fill;   // optional
  Event<float> changed;

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueSilently(float value);

 private:
  void OnEnable() override { SetValueSilently(value_); }
  void OnPointerDown() override { FollowPointer(); }
  void OnPointerHeld() override { FollowPointer(); }
  void FollowPointer();
  bool IsUpright() const;

  float value_ = 0;
};

}  // namespace Boltrix3D
