#pragma once

#include "Core/Enums.h"
#include "driver/Driver.h"

namespace Boltrix3D {

// Plays the story level on screen to its end, at one tap a second.
GameStatus SolveStoryLevel(Driver& driver);

}  // namespace Boltrix3D
