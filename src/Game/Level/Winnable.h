#pragma once

#include <string>
#include <vector>

#include "Game/Level/LevelData.h"

namespace Boltrix3D {

// Why a record cannot be won on a model that carries that many screws, one sentence per fault; nothing for a sound
// one. Every screw needs a box of its colour to come, and every box must fill, or the last box never closes.
std::vector<std::string> WinFaults(const LevelData& level, int screwsOnModel);

}  // namespace Boltrix3D
