#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"

namespace Boltrix3D {

// The pictures of the levels' models.
struct LevelPreviewIcon {
  std::vector<Sprite> levelIcons;  // that of level n is at n - 1
};

}  // namespace Boltrix3D
