#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// The sky, the two cameras, and the place where the model stands.
struct Stage {
  Stage();

  Camera& boardCamera;
  Camera& modelCamera;
  Object& modelParent;
};

}  // namespace Boltrix3D
