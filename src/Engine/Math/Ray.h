/*
 * A ray whose unit direction makes the distance in At a true length.
 */
#pragma once

#include "Engine/Math/Vectors.h"

namespace Boltrix3D {

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;  // unit length

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Boltrix3D
