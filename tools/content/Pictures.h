#pragma once

#include <span>

#include "atlas/Image.h"
#include "content/LevelSource.h"

namespace Boltrix3D::Content {

inline constexpr int kIconSize = 128;

// The model as it is first seen, outlined on a transparent ground.
Art::Image DrawIcon(const LevelSource& level);

// For modellers. Above: as first seen, from behind, from below. Below: the front, the right side, and what is left
// once the first layer of screws is out.
Art::Image DrawViews(const LevelSource& level);

// All levels as they are first seen, row by row.
Art::Image DrawSheet(std::span<const LevelSource> levels);

}  // namespace Boltrix3D::Content
