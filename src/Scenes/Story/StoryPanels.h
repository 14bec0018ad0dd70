#pragma once

#include "Engine/Scene/Object.h"

namespace Boltrix3D::Story {

// Adds the pause button to `hud`, and the pause, fail and win panels to `canvas`. Answers the panels.
std::vector<Ref<Object>> AddPanels(Object& canvas, Object& hud);

}  // namespace Boltrix3D::Story
