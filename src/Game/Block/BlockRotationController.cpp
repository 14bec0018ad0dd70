/*
 * Turns pointer input into a target rotation and eases the model towards it. Each frame OnUpdate
 * takes one of three paths: over the interface it follows no drag, with two fingers it pinches,
 * and otherwise it reads the drag, turns and smooths. Drags, coasting and idle turning change only
 * _targetRotation; SmoothRotation then moves the block, unless the reset tween is playing. A
 * release hands part of _dragVelocity to _inertiaVelocity, and _releaseTime holds back the idle
 * turning.
 */
#include "Game/Block/BlockRotationController.h"

#include "Core/ActionManager.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Scalars.h"
#include "Engine/Runtime/Screen.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Pointer.h"

namespace Boltrix3D {

void BlockRotationController::OnEnable() {
  Listen(ActionManager::OnHammerActive, &BlockRotationController::OnHammerActive);
  Listen(ActionManager::OnHammerDeActive, &BlockRotationController::OnHammerDeactivated);
}

void BlockRotationController::OnDisable() {
  if (rotationSlider) rotationSlider->changed.Unsubscribe(*this);
}

void BlockRotationController::Initialize() {
  if (!currentBlock) currentBlock = currentRotationBlock;
  _targetRotation = currentBlock->Rotation();
  SetDefaultZoomCenter();
  if (rotationSlider) {
    // Dropped first, so that a second call does not subscribe twice.
    rotationSlider->changed.Unsubscribe(*this);
    rotationSlider->changed.Subscribe(*this, &BlockRotationController::OnSliderValueChanged);
  }
  _releaseTime += AUTO_ROTATION_DELAY;
}

void BlockRotationController::ResetRotationBlock() {
  if (!currentBlock) return;
  // The same goal as the tween's, or SmoothRotation would turn the block back once the tween is
  // over.
  _targetRotation = kNoRotation;
  _dragVelocity = _inertiaVelocity = Vec2(0);
  _rotationTween.Kill();
  _rotationTween = Tweens::Rotate(*currentBlock, kNoRotation, 0.5f).Eased(Ease::OutQuad);
  SetDefaultZoomCenter();
}

// Scaled by screen height, so that a swipe over the same share of it turns equally far: at 2160
// high, a speed of 0.85 gives 0.425 degrees a pixel.
float BlockRotationController::DegreesPerPixel() const { return rotationSpeed * 1080 / Screen::Height(); }

void BlockRotationController::OnUpdate() {
  if (!currentBlock) currentBlock = currentRotationBlock;

  // The tutorial lets drags through its overlay, but not through a pop-up.
  if (ignoreUIClick ? Pointer::IsOverUI() || !currentBlock : Pointer::IsOverPopup()) {
    _releaseTime = Time::Now();
    // A drag that crosses a button must not leap when it comes out again, nor live on if it ends there.
    _previousPosition = Input::PointerPosition();
    if (!Input::PointerIsDown()) EndDrag();
    return SmoothZoom();
  }
  if (Input::Touches().size() == 2) {
    // The finger that lifts last must neither turn the model nor tap it.
    EndDrag();
    _wasDraggingCurrentTouch = true;
    PinchZoom();
    return SmoothZoom();
  }

  ScrollZoom();
  SmoothZoom();
  const Vec2 delta = ReadDrag();
  if (ableToRotate && _hasExceededDragThreshold && LengthSquared(delta) >= 0.01f) {
    // A drag takes over from a running reset, during which SmoothRotation stands aside.
    _rotationTween.Kill();
    Turn(delta);
  }
  if (ableToRotate && !_isDragging) TurnUnattended();
  SmoothRotation();
}

Vec2 BlockRotationController::ReadDrag() {
  const std::span<const Touch> touches = Input::Touches();
  const Vec2 position = Input::PointerPosition();
  const bool onScreen = Screen::SafeArea().Contains(position);
  if (touches.size() > 1) {
    EndDrag();
  } else if (Input::PointerWentDown() && onScreen) {
    _dragVelocity = _inertiaVelocity = Vec2(0);
    _previousPosition = _dragStartPosition = position;
    _isDragging = true;
    _wasDraggingCurrentTouch = _hasExceededDragThreshold = false;
  } else if (_isDragging && !Input::PointerIsDown()) {
    constexpr float kFastestCoast = 300;
    // Coasting starts at a twentieth of the drag's speed, so 6000 pixels a second just reach the
    // cap of 300.
    if (_hasExceededDragThreshold) _inertiaVelocity = _dragVelocity * 0.05f;
    if (const float speed = glm::length(_inertiaVelocity); speed > kFastestCoast)
      _inertiaVelocity *= kFastestCoast / speed;
    EndDrag();
    _releaseTime = Time::Now();
  } else if (_isDragging && onScreen && (touches.empty() || touches[0].phase == Touch::Phase::Moved)) {
    return FollowDrag(position);
  }
  return Vec2(0);
}

Vec2 BlockRotationController::FollowDrag(Vec2 position) {
  // The previous position moves on even below the threshold, so the turn starts without a jump by
  // the distance already covered.
  const Vec2 delta = position - std::exchange(_previousPosition, position);
  if (!_hasExceededDragThreshold && glm::distance(position, _dragStartPosition) <= _dragThreshold) return Vec2(0);
  _hasExceededDragThreshold = _wasDraggingCurrentTouch = true;
  // Smooths the speed over several frames: at 1/60 s each sample counts for a quarter.
  if (Time::Delta() > 0) _dragVelocity += (delta / Time::Delta() - _dragVelocity) * Clamp01(Time::Delta() * 15);
  return delta;
}

void BlockRotationController::EndDrag() { _isDragging = _hasExceededDragThreshold = false; }

void BlockRotationController::Turn(Vec2 pixels) {
  const Vec2 degrees = pixels * DegreesPerPixel();
  // Multiplied from the left, the turns are about fixed axes, however the model already stands;
  // normalising keeps rounding errors from building up.
  _targetRotation = glm::normalize(TurnAbout(kUp, -degrees.x) * TurnAbout(kRight, degrees.y) * _targetRotation);
}

void BlockRotationController::TurnUnattended() {
  if (IsCoasting()) {
    Turn(_inertiaVelocity * Time::Delta() * 0.1f);
    // With a damping of 6, a tenth of the speed goes each frame of 1/60 s; once its square is down
    // to 0.1, idle turning may begin.
    _inertiaVelocity *= 1 - Clamp01(Time::Delta() * inertiaDamping);
  } else if (Time::Now() - _releaseTime >= AUTO_ROTATION_DELAY) {
    _targetRotation = glm::normalize(TurnAbout(kUp, autoRotationSpeed * Time::Delta()) * _targetRotation);
  }
}

void BlockRotationController::SmoothRotation() {
  if (!currentBlock || _rotationTween.IsPlaying()) return;
  // Clamped, so that a long frame reaches the target but does not pass it; at a speed of 25, 1/60
  // s covers about 42% of the way.
  currentBlock->SetRotation(
      glm::slerp(currentBlock->Rotation(), _targetRotation, Clamp01(Time::Delta() * rotationSmoothSpeed)));
}

}  // namespace Boltrix3D
