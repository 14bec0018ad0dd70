#pragma once

namespace Boltrix3D {

// The least that a frame can cost on this machine, in milliseconds: 51,200 lit triangles in two draw calls, 4x
// multisampled, at 540x960. The game's drawing is judged as a ratio to it, which means the same on any machine.
double BareFrameMs();

}  // namespace Boltrix3D
