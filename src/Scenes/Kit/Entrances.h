#pragma once

#include "Engine/Scene/Object.h"

// Each brings in the children that an object has so far, whenever it is shown. All are over in less than half a
// second, so that nobody waits for a button.

namespace Boltrix3D::Kit {

// A ripple down the contents of a pop-up's card.
void AnimateContents(Object& card);
// A few prizes or stars, each growing from nothing in turn.
void AnimateOneByOne(Object& row);
// A wave through the cells of a grid or list.
void AnimateGrid(Object& grid);

}  // namespace Boltrix3D::Kit
