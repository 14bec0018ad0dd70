#pragma once

#include <vector>

#include "Game/Level/JsonField.h"
#include "Game/Level/Outline.h"

namespace Boltrix3D {

// The points p of a plane with dot(side, (p, 1)) >= 0 for every side.
using ConvexPatch = std::vector<Vec3>;

// The flat figure that a paint entry describes, cut into convex patches.
std::vector<ConvexPatch> ReadStencil(const JsonField& entry, Detail detail);

}  // namespace Boltrix3D
