#pragma once

#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// The pop-up that asks for a rating; its reward flies onto `coin`. Build it after the win panel, which it covers.
Object& BuildRatePanel(Object& canvas, Object& coin);

}  // namespace Boltrix3D
