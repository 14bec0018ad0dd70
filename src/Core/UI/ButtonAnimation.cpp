/*
 * Turns pointer events into scale and tilt tweens on the button's object, all on real time. The
 * hover and press flags remember the pointer's state and choose the pose to return to on release.
 * A new animation first kills the tweens still running on the object, so that two never pull at
 * the same scale. Poses are relative to the original scale and rotation, and the pointer handlers
 * do nothing while the button is not interactable.
 */
#include "Core/UI/ButtonAnimation.h"

#include "Core/SoundHandler.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

void ButtonAnimation::SetInteractable(bool interactable) {
  _button->interactable = interactable;
  if (!interactable) ResetToOriginal();
}

void ButtonAnimation::PlayCustomAnimation(Vec3 targetScale, float duration, Ease ease) {
  Tween::KillAll(object());
  Tweens::Scale(object(), targetScale, duration).Eased(ease).On(Clock::Real);
}

void ButtonAnimation::ResetToOriginal() {
  object().SetLocalScale(_originalScale);
  object().SetLocalRotation(FromEuler(_originalRotation));
  _isHovered = _isPressed = false;
}

void ButtonAnimation::OnDisable() {
  // Killed before the reset, or a running tween could overwrite the restored pose.
  Tween::KillAll(object());
  ResetToOriginal();
}

void ButtonAnimation::OnPointerDown() {
  if (!_button->interactable) return;
  _isPressed = true;
  const Tween shrink = Pose(pressedScale, pressedRotation, pointerDownEase);
  // Replaces the ease that Pose has set, for the scale only; the tilt keeps its own.
  if (enableCurveEffects) shrink.Eased(scaleCurve);
  SoundHandler::Instance->PlaySound(SoundType::ButtonClick);
}

void ButtonAnimation::OnPointerUp() {
  if (!_button->interactable) return;
  _isPressed = false;
  // A pointer still over the button brings back the hover pose, otherwise the original one.
  const float restScale = _isHovered ? hoverScale : 1;
  const Vec3 restTilt = _isHovered ? hoverRotation : Vec3(0);
  if (!enableCurveEffects) {
    Pose(restScale, restTilt, pointerUpEase).OnComplete(OnButtonUp);
    return;
  }
  // This branch does not go through Pose, so it has to stop the old tweens itself.
  Tween::KillAll(object());
  const Tween release = Tween::Sequence(object()).On(Clock::Real).OnComplete(OnButtonUp);
  // Overshoots by a tenth, then settles: with rest scale 1 and a duration of 0.2 s, it reaches 1.1
  // times the original after 0.1 s and is back at 1 after 0.2 s.
  release.Then(Tweens::Scale(object(), _originalScale * restScale * 1.1f, animationDuration / 2))
      .Then(Tweens::Scale(object(), _originalScale * restScale, animationDuration / 2).Eased(bounceCurve));
  if (enableRotation) release.With(Tilt(restTilt, pointerUpEase));
}

void ButtonAnimation::OnPointerEnter() {
  // While the button is held, entering must not replace the pressed pose with the hover pose.
  if (!_button->interactable || _isPressed) return;
  _isHovered = true;
  const Tween grow = Pose(hoverScale, hoverRotation, hoverEase);
  if (enableCurveEffects) grow.Eased(scaleCurve);
}

void ButtonAnimation::OnPointerExit() {
  if (!_button->interactable) return;
  _isHovered = false;
  Pose(1, Vec3(0), exitEase);
}

// Returns the scale tween alone, so a curve or completion callback added by the caller applies to
// that. The kill must come before Tilt, whose tween runs on the same object.
Tween ButtonAnimation::Pose(float scale, Vec3 tilt, Ease ease) {
  Tween::KillAll(object());
  if (enableRotation) Tilt(tilt, ease);
  return Tweens::Scale(object(), _originalScale * scale, animationDuration).Eased(ease).On(Clock::Real);
}

Tween ButtonAnimation::Tilt(Vec3 tilt, Ease ease) {
  return Tweens::LocalRotate(object(), FromEuler(_originalRotation + tilt), animationDuration)
      .Eased(ease)
      .On(Clock::Real);
}

}  // namespace Boltrix3D
