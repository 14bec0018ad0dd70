#pragma once

#include "Game/Tutorial/TutorialManager.h"

namespace Boltrix3D {

// A spotlight, a hand and a line of instruction. It covers the buttons built before it.
TutorialManager& BuildTutorialOverlay(Object& canvas);

}  // namespace Boltrix3D
