#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"

namespace Boltrix3D {

// Gives a button its feel: it shrinks and clicks when pressed, springs back when released and grows under the mouse.
// All of it runs on real time.
class ButtonAnimation : public Component, public PointerListener {
 public:
  float pressedScale = 0.9f, hoverScale = 1.05f;
  float animationDuration = 0.1f;
  bool enableCurveEffects = true;  // the authored curves and the two-step release, instead of the named eases
  Curve scaleCurve = Curve::EaseInOut(), bounceCurve = Curve::EaseInOut();
  bool enableRotation = false;
  Vec3 pressedRotation{0, 0, -5}, hoverRotation{0, 0, 2};
  Ease pointerDownEase = Ease::OutQuad, pointerUpEase = Ease::OutBack, hoverEase = Ease::OutBack,
       exitEase = Ease::OutQuad;
  std::function<void()> OnButtonUp;  // runs when the release has played

  void SetInteractable(bool interactable);
  void PlayCustomAnimation(Vec3 targetScale, float duration, Ease ease);
  void ResetToOriginal();

 private:
  void OnAttach() override { _button = object().GetOrAdd<Button>(); }
  void OnCreate() override { _originalRotation = ToEuler(object().LocalRotation()); }
  void OnDisable() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;

  // Replaces the object's tweens with one to `scale` and one to `tilt`; returns the first.
  Tween Pose(float scale, Vec3 tilt, Ease ease);
  Tween Tilt(Vec3 tilt, Ease ease);

  Ref<Button> _button;
  Vec3 _originalScale{1}, _originalRotation{0};
  bool _isHovered = false, _isPressed = false;
};

}  // namespace Boltrix3D
