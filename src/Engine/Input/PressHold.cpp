/*
 * Counts holds by era, so those alive at a ReleaseAll leave the new count alone.
 */
#include "Engine/Input/PressHold.h"

namespace Boltrix3D {

PressHold::Handle PressHold::Take() {
  ++count_;
  return Handle(new PressHold(currentEra_));
}

void PressHold::ReleaseAll() {
  count_ = 0;
  ++currentEra_;
}

PressHold::~PressHold() {
  if (era_ == currentEra_) --count_;
}

}  // namespace Boltrix3D
