#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// Backs a camera off until it shows the whole of an object, with a margin.
class GameHandler : public Component {
 public:
  static inline Ref<GameHandler> Instance;

  Ref<Camera> middleObjCamera;
  Ref<Camera> overLayCamera;  // takes the size that the fit ends on
  Ref<Object> mainObject;
  float offset = 2;              // the margin, as camera size
  float sizeChangeSpeed = 0.5f;  // camera size a second

  void ManageCameraSize() { StartRoutine(FitCamera()); }

 private:
  void OnCreate() override { Instance = this; }
  Routine FitCamera();
};

}  // namespace Boltrix3D
