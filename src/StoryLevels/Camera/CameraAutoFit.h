#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// Fits the camera beside it to the story level on show: to its background, else its sprites, else its 2D colliders.
class CameraAutoFit : public Component {
 public:
  float padding = 0.85f;  // below 1 the level's edges are cut off
  float minOrthoSize = 5, maxOrthoSize = 30;
  Vec2 centerOffset{0};

  // Unless forced, only when the level or the screen has changed.
  void UpdateCameraFit(bool force);

 private:
  void OnCreate() override { cam = object().Get<Camera>(); }
  void OnStart() override { UpdateCameraFit(true); }
  void OnLateUpdate() override { UpdateCameraFit(false); }

  Ref<Camera> cam;
  Ref<Object> lastActiveLevel;
  Vec2 lastScreenSize{0};
};

}  // namespace Boltrix3D
