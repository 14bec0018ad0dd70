#pragma once

#include "Core/Enums.h"
#include "driver/Driver.h"

namespace Boltrix3D {

// Plays the level on screen to its end by taps and drags, without hints. Throws when it gets stuck.
GameStatus Solve(Driver& driver);

}  // namespace Boltrix3D
