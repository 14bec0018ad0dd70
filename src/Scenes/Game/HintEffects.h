#pragma once

#include "Game/Hint/HintHandler.h"
#include "Scenes/Game/Board.h"

namespace Boltrix3D {

// The hint handler with its drill, magnet and hammer.
HintHandler& BuildHintEffects(Object& canvas, ScrewHandler& controller, const Board& board);

}  // namespace Boltrix3D
