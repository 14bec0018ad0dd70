#pragma once

#include <string>
#include <vector>

#include "Game/Level/BoundingSphere.h"
#include "Game/Level/MeshTools.h"
#include "Game/Level/ModelBlueprint.h"
#include "content/ConvexHull.h"

namespace Boltrix3D::Content {

inline constexpr float kScrewShaftRadius = 0.08f;

struct PlacedScrew : ScrewBlueprint {
  std::size_t part = 0;

  // A point `height` above the seat and `radius` out from the axis.
  Vec3 At(float height, float radius = 0, float degrees = 0) const;

  // Whether a point lies in the head or the shaft.
  bool Contains(Vec3 point) const;
};

struct PlacedPart {
  std::string name;
  MeshData mesh;
  std::vector<ConvexHull> hulls;
  Extent solidExtent;
  BoundingSphere sphere;  // around the mesh

  bool Contains(Vec3 point) const;

  // A segment against the hulls, as the game's physics sees it.
  bool SolidMeets(Vec3 from, Vec3 to) const;

  // A segment against everything that is drawn.
  bool SurfaceMeets(Vec3 from, Vec3 to) const;
};

// A model put together, with everything in the model's space.
struct Assembly {
  explicit Assembly(const ModelBlueprint& model);

  std::vector<PlacedPart> parts;
  std::vector<PlacedScrew> screws;
};

}  // namespace Boltrix3D::Content
