/*
 * Carries the draw call and triangle counts from BatchDrawer to Display's caller.
 */
#pragma once

namespace Boltrix3D {

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace Boltrix3D
