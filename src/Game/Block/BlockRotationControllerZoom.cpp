// BlockRotationController: zooming the model's camera.

#include "Engine/Input/Input.h"
#include "Engine/Math/Scalars.h"
#include "Engine/Runtime/Screen.h"
#include "Engine/Runtime/Time.h"
#include "Game/Block/BlockRotationController.h"

namespace Boltrix3D {

// The camera jumps with the target, so SmoothZoom finds no gap to glide over afterwards.
void BlockRotationController::SetDefaultZoomCenter() {
  _targetZoomSize = midValue;
  if (modelRenderCamera) modelRenderCamera->orthographicSize = midValue;
  if (rotationSlider) rotationSlider->SetValueSilently(0.5f);
}

// Needs at least two touches, as both are read without a test of the count. The pinch is dropped
// while either finger is outside the safe area.
void BlockRotationController::PinchZoom() {
  const Touch &first = Input::Touches()[0], &second = Input::Touches()[1];
  if (!Screen::SafeArea().Contains(first.position) || !Screen::SafeArea().Contains(second.position)) return;
  const float spread = glm::distance(first.position, second.position) -
                       glm::distance(first.position - first.delta, second.position - second.delta);
  // Spreading fingers lower the size, which zooms in. The division makes the step depend on the
  // share of the screen: 108 pixels on a height of 1080 give 100 times the speed.
  _targetZoomSize -= spread * 1000 / Screen::Height() * pinchZoomSpeed;
}

void BlockRotationController::ScrollZoom() {
  if (std::abs(Input::Scroll()) >= 0.001f) _targetZoomSize -= Input::Scroll() * mouseZoomSpeed;
}

// The slider's middle is the default size, so its two halves have different scales.
void BlockRotationController::OnSliderValueChanged(float value) {
  _targetZoomSize = value < 0.5f ? glm::mix(minScale, midValue, Clamp01(2 * value))
                                 : glm::mix(midValue, maxScale, Clamp01(2 * value - 1));
}

void BlockRotationController::SmoothZoom() {
  if (!modelRenderCamera) return;
  // A smaller orthographic size shows the model larger, so maxScale is the lower bound here and
  // must not exceed minScale.
  _targetZoomSize = std::clamp(_targetZoomSize, maxScale, minScale);
  float& size = modelRenderCamera->orthographicSize;
  if (std::abs(size - _targetZoomSize) <= 0.001f) return;
  // The clamp keeps a long frame from overshooting the target.
  size = glm::mix(size, _targetZoomSize, Clamp01(Time::Delta() * zoomSmoothSpeed));

  if (!rotationSlider) return;
  // The inverse of OnSliderValueChanged. A size on the other side of midValue gives a negative
  // share, clamped to 0, so one half at most moves the slider: halfway from midValue to maxScale
  // gives 0.5 + 0.5 / 2 = 0.75. Neither end may equal midValue.
  const auto shareTowards = [&](float end) { return Clamp01((size - midValue) / (end - midValue)); };
  rotationSlider->SetValueSilently(0.5f + (shareTowards(maxScale) - shareTowards(minScale)) / 2);
}

}  // namespace Boltrix3D
