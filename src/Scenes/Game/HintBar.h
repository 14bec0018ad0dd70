#pragma once

#include "Game/UI/GameUIHandler.h"

namespace Boltrix3D {

// The row of hint buttons above the banner.
void BuildHintBar(Object& hud, GameUIHandler& hub);
// The pop-up that sells one hint.
void BuildHintOffer(Object& canvas, GameUIHandler& hub);

}  // namespace Boltrix3D
