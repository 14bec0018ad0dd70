#pragma once

#include "atlas/Image.h"
#include "atlas/SpriteSource.h"

namespace Boltrix3D::Art {

// Renders a sprite with `rsvg-convert`. Throws if that fails.
Image Rasterize(const SpriteSource& sprite);

}  // namespace Boltrix3D::Art
