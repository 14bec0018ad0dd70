#pragma once

#include "Game/UI/GameUIHandler.h"

namespace Boltrix3D {

// The lose panel, and above it the offer of a revive.
void BuildLossPanels(Object& canvas, GameUIHandler& hub);

}  // namespace Boltrix3D
