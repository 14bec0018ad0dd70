#pragma once

#include "Game/UI/GameUIHandler.h"
#include "Scenes/Kit/Widgets.h"

namespace Boltrix3D {

// The pause button, the level's number and the coin bar, which is returned.
Kit::CoinBar BuildHeader(Object& header, GameUIHandler& hub);
// The pictures of five levels.
void BuildPreviewStrip(Object& hud, GameUIHandler& hub);
void BuildToast(Object& canvas, GameUIHandler& hub);

}  // namespace Boltrix3D
