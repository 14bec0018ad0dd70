#pragma once

#include "Engine/UI/UIRect.h"
#include "Game/Block/BlockRotationController.h"

namespace Boltrix3D {

// The zoom slider and the button that resets the view, in the right-hand corners of the stage. Returns what of them
// the model must keep clear of.
std::vector<Ref<UIRect>> BuildViewControls(Object& stage, BlockRotationController& rotation);

}  // namespace Boltrix3D
