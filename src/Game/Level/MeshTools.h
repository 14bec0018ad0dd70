#pragma once

#include <limits>
#include <optional>

#include "Engine/Render/MeshData.h"

namespace Boltrix3D {

// A box along the axes; empty until a point is added.
struct Extent {
  Vec3 low{std::numeric_limits<float>::max()};
  Vec3 high{std::numeric_limits<float>::lowest()};

  void Add(Vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }

  bool Touches(const Extent& other, float margin) const {
    return glm::all(glm::lessThanEqual(low - margin, other.high)) &&
           glm::all(glm::lessThanEqual(other.low - margin, high));
  }
};

struct SurfaceHit {
  float distance;
  Vec3 normal;  // smooth, as it is drawn
};

// The nearest triangle that a ray meets, from either side.
std::optional<SurfaceHit> CastRay(const MeshData& mesh, Vec3 origin, Vec3 direction);

// Adds a moved copy of `source`; a mirroring `matrix` keeps the triangles facing outwards.
void AppendMesh(MeshData& mesh, const MeshData& source, const Mat4& matrix);

// Covers the convex polygon made of the vertices from `first` to the mesh's last.
void AddFan(MeshData& mesh, std::size_t first);

}  // namespace Boltrix3D
