#pragma once

#include "Engine/Animation/Animator.h"
#include "Scenes/Story/Cutouts.h"

namespace Boltrix3D::Story {

// Makes `look`, whose origin lies between the feet, a jointed "boy", "girl" or "cat". Its animator has the states
// "Idle" and "Out", and the parameters "isAfraid", "isPanic", "isShield" and "isSafe", of which the later wins.
Animator& BuildPuppet(Object& look, const std::string& who, int order);

}  // namespace Boltrix3D::Story
