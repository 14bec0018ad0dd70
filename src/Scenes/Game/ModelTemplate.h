#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Level/ModelBlueprint.h"

namespace Boltrix3D {

// The objects of a level's model: a root, its parts, and their screws. The blueprint must outlive the template.
Template ModelTemplate(const ModelBlueprint& blueprint, Vec3 screwAxis);

}  // namespace Boltrix3D
