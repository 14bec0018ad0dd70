/*
 * Evaluates a smooth path through points and measures it. The constructor adds up straight chords
 * between close samples into a table of distances, which Travel searches to turn a distance into
 * the fraction that Evaluate takes.
 */
#include "Engine/Math/Spline.h"

#include <algorithm>

namespace Boltrix3D {

Spline::Spline(std::vector<Vec3> points) : points_(std::move(points)), distances_{0} {
  constexpr int kStepsPerStretch = 24;
  // Three points make 48 steps, and so 49 distances with the leading zero.
  const int steps = kStepsPerStretch * (static_cast<int>(points_.size()) - 1);
  Vec3 last = points_.front();
  for (int step = 1; step <= steps; ++step) {
    const Vec3 next = Evaluate(static_cast<double>(step) / steps).position;
    distances_.push_back(distances_.back() + glm::distance(last, next));
    last = next;
  }
}

double Spline::Travel(double distance) const {
  if (distance <= 0) return 0;
  const auto after = std::ranges::upper_bound(distances_, distance);
  if (after == distances_.end()) return 1;
  // The divisor is above zero, as `distance` lies below after[0] and not below after[-1]. With
  // distances 0, 2 and 4, a distance of 3 gives (1 + 0.5) / 2 = 0.75.
  const double within = (distance - after[-1]) / (after[0] - after[-1]);
  return (static_cast<double>(after - distances_.begin() - 1) + within) / static_cast<double>(distances_.size() - 1);
}

// Catmull-Rom: at each point the path runs parallel to the line between its neighbours.
Spline::Sample Spline::Evaluate(double fraction) const {
  const int last = static_cast<int>(points_.size()) - 1;
  const double along = std::clamp(fraction, 0.0, 1.0) * last;
  // At fraction 1, `along` equals `last`; the cap keeps it in the final stretch, with `t` at 1.
  const int stretch = std::min(static_cast<int>(along), last - 1);
  const auto t = static_cast<float>(along - stretch);
  // Past either end, the end point stands in for the neighbour it lacks.
  const auto point = [&](int offset) { return points_[std::clamp(stretch + offset, 0, last)]; };
  const Vec3 span = point(1) - point(0), leaving = (point(1) - point(-1)) / 2.0f,
             arriving = (point(2) - point(0)) / 2.0f;
  const Vec3 square = 3.0f * span - 2.0f * leaving - arriving, cube = leaving + arriving - 2.0f * span;
  return {point(0) + t * (leaving + t * (square + t * cube)),
          NormalizedOrZero(leaving + t * (2.0f * square + 3 * t * cube))};
}

}  // namespace Boltrix3D
