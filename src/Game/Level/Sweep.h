#pragma once

// The two ways in which a flat outline becomes a body. Both work along z.

#include "Engine/Render/MeshData.h"
#include "Game/Level/Outline.h"

namespace Boltrix3D {

struct Extrusion {
  float depth = 1;
  float bevel = 0;  // radius of the edges round both ends
  Vec2 taper{1};    // size of the far end against the near one
  Vec2 lean{0};     // shift of the far end
};

// Pushes a convex outline from -depth / 2 to depth / 2.
MeshData Extrude(const Outline& outline, const Extrusion& extrusion, Detail detail);

// Turns a profile of (radius, z) points about z.
MeshData Revolve(const Outline& profile, Detail detail, Vec2 degrees = {0, 360});

}  // namespace Boltrix3D
