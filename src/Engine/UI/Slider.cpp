/*
 * Turns a pointer position or a given value into a clamped share, which SetValueSilently stores
 * and shows on fill and knob, whether or not listeners are told.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Input/Input.h"
#include "Engine/Math/Scalars.h"
#include "Engine/UI/Canvas.h"

namespace Boltrix3D {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  // Compares after clamping, so 1.2 on a slider already at 1 raises nothing.
  if (value_ != before) changed.Raise(value_);
}

void Slider::SetValueSilently(float value) {
  value_ = Clamp01(value);
  if (fill) fill->fillAmount = value_;
  if (knob) knob->SetAnchors(IsUpright() ? Anchors::At(0.5f, value_) : Anchors::At(value_, 0.5f));
}

void Slider::FollowPointer() {
  const Vec2 point = object().ToLocal(object().GetInParents<Canvas>()->ScreenToWorld(Input::PointerPosition()));
  const Rect rect = object().Require<UIRect>().LocalRect();
  // From -50 to 50, a point at 25 gives 0.75; SetValue clamps what lies outside.
  const Vec2 share = (point - rect.min) / rect.Size();
  SetValue(IsUpright() ? share.y : share.x);
}

bool Slider::IsUpright() const {
  const Vec2 size = object().Require<UIRect>().Size();
  return size.y > size.x;
}

}  // namespace Boltrix3D
