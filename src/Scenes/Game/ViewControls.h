#pragma once

#include "Game/Block/BlockRotationController.h"

namespace Boltrix3D {

// The zoom slider and the button that resets the view.
void BuildViewControls(Object& hud, BlockRotationController& rotation);

}  // namespace Boltrix3D
