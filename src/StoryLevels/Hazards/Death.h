#pragma once

#include "Core/ActionManager.h"
#include "Engine/Scene/Template.h"

namespace Boltrix3D::Death {

// What the hazards have in common when they catch the character.

// Makes a copy of `effect` there and plays its particles. Null without an effect.
Object* PlayEffect(const Template& effect, Vec3 position);

// Waits on game time, then loses the level. A win in the meantime does not call it off.
Routine FailAfter(float seconds);

}  // namespace Boltrix3D::Death
