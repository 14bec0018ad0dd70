#pragma once

#include "Game/UI/GameUIHandler.h"
#include "Scenes/Kit/Theme.h"

namespace Boltrix3D {

// The hint buttons' height, and how far they reach up from the bottom of the screen, in canvas units.
inline constexpr float kHintButtonHeight = 184;
inline constexpr float kHintBarReach = Theme::kBannerHeight + 106 + kHintButtonHeight / 2;

// The row of hint buttons above the banner.
void BuildHintBar(Object& hud, GameUIHandler& hub);
// The pop-up that sells one hint.
void BuildHintOffer(Object& canvas, GameUIHandler& hub);

}  // namespace Boltrix3D
