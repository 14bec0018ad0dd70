#pragma once

#include "Game/UI/GameUIHandler.h"

namespace Boltrix3D {

// Every pop-up of the game scene, each above those that it may open over. Earned coins fly onto `coin`.
void BuildPanels(Object& canvas, GameUIHandler& hub, Object& coin);

}  // namespace Boltrix3D
