#pragma once

#include "Game/Screw/ScrewHandler.h"

namespace Boltrix3D {

// The cover over a starting level, and its notice for a level that cannot be started.
void BuildLoadingPanel(Object& canvas, ScrewHandler& controller);

}  // namespace Boltrix3D
