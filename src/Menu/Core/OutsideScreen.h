#pragma once

#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// Runs `open`, which sends the player to another application, so that the return from it shows no app-open ad.
void OpenOutsideScreen(Component& caller, const std::function<void()>& open);

}  // namespace Boltrix3D
