/*
 * Records the parts, moves them to their start poses and waits childDelay, then starts one part
 * after each further childDelay.
 */
#include "Core/UI/Entrances/PopupAnimator.h"

namespace Boltrix3D {

void PopupAnimator::ShowPopup() {
  RecordParts(childContents);
  Displace(Vec3(0), positionOffset);
  StartRoutine(Play());
}

Routine PopupAnimator::Play() {
  const Wait first = Wait::Seconds(childDelay, clock);
  co_await first;
  StartRoutine(OneByOne({childDelay}, [this](const Part& part) { Enter(part, animationDuration, Ease::OutBack); }));
}

}  // namespace Boltrix3D
