#pragma once

#include <vector>

namespace Boltrix3D {

// An authored function of one variable: smooth between its keys, constant outside them.
class Curve {
 public:
  struct Key {
    float time = 0, value = 0, slope = 0;
  };

  // `keys` are in order of time, and there is at least one.
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

  static Curve EaseInOut() { return Curve({{0, 0}, {1, 1}}); }

  float Evaluate(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace Boltrix3D
