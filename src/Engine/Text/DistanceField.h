#pragma once

#include <cstdint>
#include <vector>

namespace Boltrix3D {

// Turns the anti-aliased coverage of a shape (0 to 255, row by row) into its signed distance field in place: 128 on
// the outline, 255 at `spread` pixels inside it and 0 at `spread` pixels outside.
void CoverageToDistance(std::vector<std::uint8_t>& pixels, int width, int height, float spread);

}  // namespace Boltrix3D
