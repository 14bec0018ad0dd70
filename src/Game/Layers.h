#pragma once

#include "Engine/Scene/Layer.h"

namespace Boltrix3D::Layers {

inline constexpr Layer kBoard = 0;  // boxes and waiting row; zoom leaves them alone
inline constexpr Layer kModel = 1;
inline constexpr Layer kScrew = 2;       // a screw that is coming out of the model: it zooms, but rays ignore it
inline constexpr Layer kBoardScrew = 3;  // a screw that has left the model for good
inline constexpr Layer kOverlay = 4;     // effects above the interface

}  // namespace Boltrix3D::Layers
