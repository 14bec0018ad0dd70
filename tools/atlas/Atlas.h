#pragma once

#include <vector>

#include "atlas/Image.h"

namespace Boltrix3D::Art {

inline constexpr int kMaxPageSize = 2048;

// Sprites start on multiples of this many pixels and have a margin as wide that repeats their edge. It is one
// texel of mip level 2, so down to that level no sprite takes colour from a neighbour.
inline constexpr int kMargin = 4;

// Where a sprite lies, in pixels from the top left of its page.
struct Placement {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct Atlas {
  std::vector<Image> pages;
  std::vector<Placement> placements;  // in the order of the sprites
};

bool FitsOnPage(const Image& sprite);

// Packs sprites onto as few pages as it can; a large one gets a page to itself. Throws if one fits on no page.
Atlas Pack(const std::vector<Image>& sprites);

}  // namespace Boltrix3D::Art
