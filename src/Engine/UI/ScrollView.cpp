/*
 * Moves the content vertically, by the pointer or by its own momentum. While a press lasts, the
 * held callback moves the content and measures velocity_; after it, OnUpdate carries on with that
 * speed, adds the wheel, slows down and pulls back an overshoot. Both paths go through MoveBy, so
 * changed is raised for each step that is not zero.
 */
#include "Engine/UI/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Input/Input.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ClipRect.h"
#include "Engine/UI/HitArea.h"

namespace Boltrix3D {

namespace {

constexpr float kFriction = 3.5f, kSpring = 14;  // rates a second
constexpr float kGripPastEnd = 0.3f;             // share of a drag that the content follows there
constexpr float kWheelSpeed = 7000;              // canvas units a second, for each unit of Input::Scroll
constexpr float kRestingSpeed = 1;

}  // namespace

void ScrollView::OnAttach() {
  object().GetOrAdd<HitArea>();
  object().GetOrAdd<ClipRect>();
}

void ScrollView::OnPointerDown() {
  dragging_ = true;
  velocity_ = 0;
  lastPointerHeight_ = PointerHeight();
}

void ScrollView::OnPointerHeld() {
  const float height = PointerHeight(), moved = height - std::exchange(lastPointerHeight_, height);
  // Averaged, as a finger does not report in step with the frames.
  if (Time::RealDelta() > 0) velocity_ = std::lerp(velocity_, moved / Time::RealDelta(), 0.5f);
  MoveBy(Overshoot() == 0 ? moved : moved * kGripPastEnd);
}

void ScrollView::OnUpdate() {
  if (dragging_) return;
  if (hovered_) velocity_ -= Input::Scroll() * kWheelSpeed;
  const float seconds = Time::RealDelta(), overshoot = Overshoot();
  // Past an end the speed dies at a rate of 28 instead of 3.5, so that the spring soon wins over a
  // fling.
  velocity_ *= std::exp(-(overshoot == 0 ? kFriction : 2 * kSpring) * seconds);
  if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  // The share taken back stays below 1 however long the frame is; at 1/60 s it is about 21% of the
  // overshoot.
  MoveBy(velocity_ * seconds - overshoot * (1 - std::exp(-kSpring * seconds)));
}

float ScrollView::PointerHeight() const {
  return object().ToLocal(object().GetInParents<Canvas>()->ScreenToWorld(Input::PointerPosition())).y;
}

float ScrollView::Overshoot() const {
  // A view 400 high with content of 1000 lets the height run from -600 to 0; shorter content is
  // held at 0.
  const float lowest = std::min(0.0f, object().Require<UIRect>().Size().y - content->Size().y);
  const float height = content->AnchoredPosition().y;
  return height - std::clamp(height, lowest, 0.0f);
}

void ScrollView::MoveBy(float distance) {
  if (distance == 0) return;
  content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0, distance));
  changed.Raise();
}

}  // namespace Boltrix3D
