#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vectors.h"

namespace Boltrix3D {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0};
  Color color;
};

// Indexed triangles. For a triangle (a, b, c), cross(b - a, c - a) points out of the solid.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace Boltrix3D
