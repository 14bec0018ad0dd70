#pragma once

#include "Engine/Effects/ParticleSystem.h"

namespace Boltrix3D::Kit {

// A quick ring of golden sparks; `reach` is about how far they fly, in world units.
ParticleSettings Sparkles(int count, float reach);

}  // namespace Boltrix3D::Kit
