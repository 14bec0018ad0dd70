#pragma once

#include "Ads/GameStarter.h"

namespace Boltrix3D {

// The logo over the workshop's valley, the mascot and the loading bar.
GameStarter& BuildTitleScreen(Object& canvas);
// It starts switched off.
Object& BuildUpdatePanel(Object& canvas);

}  // namespace Boltrix3D
