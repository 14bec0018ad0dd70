#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Slider.h"

namespace Boltrix3D {

// Turns the model by dragging, lets it coast and idle, and zooms its camera by pinch, wheel or slider.
class BlockRotationController : public Component {
 public:
  float rotationSpeed = 0.85f;  // degrees a pixel on a screen 1080 high
  float rotationSmoothSpeed = 25;
  float inertiaDamping = 6;
  float autoRotationSpeed = 5;
  float _dragThreshold = 10;  // pixels

  // Camera sizes: a smaller one shows a larger model.
  float minScale = 6, maxScale = 3, midValue = 5;
  float pinchZoomSpeed = 0.04f, mouseZoomSpeed = 3.5f, zoomSmoothSpeed = 18;

  bool ignoreUIClick = true;  // input over the interface is ignored
  bool ableToRotate = true;   // zoom works either way

  Ref<Object> currentRotationBlock;
  Ref<Camera> modelRenderCamera;
  Ref<Slider> rotationSlider;

  // For once the model is set.
  void Initialize();
  void SetDefaultZoomCenter();
  void ResetRotationBlock();

  bool IsDragging() const { return _hasExceededDragThreshold || _wasDraggingCurrentTouch; }
  bool WasDraggingCurrentTouch() const { return _wasDraggingCurrentTouch; }
  bool IsRotating() const { return IsDragging() || IsCoasting(); }
  Camera* ModelCamera() const { return modelRenderCamera.get(); }
  float DegreesPerPixel() const;

 private:
  static constexpr float AUTO_ROTATION_DELAY = 4;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { SetDefaultZoomCenter(); }
  void OnUpdate() override;
  void OnHammerActive() { ableToRotate = false; }
  void OnHammerDeactivated() { ableToRotate = true; }

  bool IsCoasting() const { return LengthSquared(_inertiaVelocity) > 0.1f; }
  Vec2 ReadDrag();
  Vec2 FollowDrag(Vec2 position);
  void EndDrag();
  void Turn(Vec2 pixels);
  void TurnUnattended();
  void SmoothRotation();

  void PinchZoom();
  void ScrollZoom();
  void SmoothZoom();
  void OnSliderValueChanged(float value);

  Ref<Object> currentBlock;
  Quat _targetRotation = kNoRotation;
  float _targetZoomSize = 5;
  Tween _rotationTween;
  bool _isDragging = false, _hasExceededDragThreshold = false;
  bool _wasDraggingCurrentTouch = false;  // stays set until the next press
  Vec2 _dragStartPosition{0}, _previousPosition{0};
  Vec2 _dragVelocity{0}, _inertiaVelocity{0};  // pixels a second
  double _releaseTime = 0;
};

}  // namespace Boltrix3D
