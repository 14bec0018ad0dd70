#pragma once

#include <vector>

#include "Engine/Math/Vectors.h"

namespace Boltrix3D {

// A smooth path through points. A fraction from 0 to 1 names a place on it; each stretch between two points takes an
// equal share, whatever its length.
class Spline {
 public:
  struct Sample {
    Vec3 position{0}, forward = kRight;
  };

  // There are at least two points.
  explicit Spline(std::vector<Vec3> points);

  float Length() const { return distances_.back(); }
  // The fraction reached after that distance from the start.
  double Travel(double distance) const;
  Sample Evaluate(double fraction) const;

 private:
  std::vector<Vec3> points_;
  std::vector<float> distances_;  // from the start, at evenly spaced fractions
};

}  // namespace Boltrix3D
