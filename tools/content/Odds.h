#pragma once

#include "Game/Level/LevelData.h"
#include "content/Puzzle.h"

namespace Boltrix3D::Content {

// The share of `deals` that a careful player wins without hints. The player sees the colours of free screws only.
// The record's boxes must match the puzzle's screws.
float WinRate(const LevelData& record, const Puzzle& puzzle, int deals);

}  // namespace Boltrix3D::Content
