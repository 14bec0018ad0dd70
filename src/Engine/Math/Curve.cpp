/*
 * Evaluates a curve between the two keys around a time.
 */
#include "Engine/Math/Curve.h"

#include <algorithm>

namespace Boltrix3D {

float Curve::Evaluate(float time) const {
  // The first key later than `time`, so `span` below is above zero even where keys share a time.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& from = *(next - 1);
  if (next == keys_.end()) return from.value;

  // Cubic Hermite interpolation.
  const float span = next->time - from.time, t = (time - from.time) / span, rest = 1 - t;
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.slope * rest - next->slope * t);
}

}  // namespace Boltrix3D
