/*
 * Brings in the listed items in the order that animationType picks. AnimateList records them and
 * makes them transparent if they fade; Play waits a moment, displaces them and starts their
 * motions. The list is not refreshed on enabling, so UpdateChildrenList has to run after items are
 * added or removed.
 */
#include "Core/UI/Entrances/GridListAnimator.h"

namespace Boltrix3D {

GridListAnimator::GridListAnimator() {
  positionOffset = {0, 50};
  rotationFrom = {0, 0, 10};
}

void GridListAnimator::UpdateChildrenList() {
  children.clear();
  for (const auto& child : object().Children())
    if (auto* rect = child->Get<UIRect>(); rect && child->IsActiveSelf()) children.emplace_back(rect);
  ListCanvasGroups(children);
}

void GridListAnimator::AnimateList() {
  RecordParts(children);
  for (Part& part : parts_) {
    // An item always ends upright and at full size.
    part.scale = Vec3(1);
    part.rotation = kNoRotation;
    if (part.group) part.group->alpha = fadeFrom;
  }
  // Play divides by the number of parts, so it starts only when there are some.
  if (!parts_.empty()) StartRoutine(Play());
}

Routine GridListAnimator::Play() {
  const Wait settle = Wait::Seconds(0.1f, clock);
  co_await settle;
  Displace(Vec3(spawnScaleFrom), -positionOffset);
  const Motion enter = [this](const Part& part) { Enter(part, spawnAnimationDuration, spawnEase); };
  Pace pace;
  switch (animationType) {
    case AnimationType::Sequential: pace.gap = delayBetweenItems; break;
    case AnimationType::Simultaneous: break;
    // Ten items and a spread of 0.5 give a gap of 0.05 seconds.
    case AnimationType::Wave: pace.gap = waveSpreadSpeed / static_cast<float>(parts_.size()); break;
    case AnimationType::Random: AtRandom(2 * delayBetweenItems, enter); co_return;
  }
  StartRoutine(OneByOne(pace, enter));
}

}  // namespace Boltrix3D
