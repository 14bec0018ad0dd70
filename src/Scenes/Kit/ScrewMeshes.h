#pragma once

#include "Engine/Render/Mesh.h"

namespace Boltrix3D {

// The cross-head screw, white so that a renderer can paint it. Its shaft points against `axis`.
struct ScrewMeshes {
  explicit ScrewMeshes(Vec3 axis);

  Mesh head;
  Mesh whole;  // with the threaded shaft
};

}  // namespace Boltrix3D
