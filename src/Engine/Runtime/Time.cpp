#include "Engine/Runtime/Time.h"

#include <algorithm>

namespace Boltrix3D {

void Time::BeginFrame(double realSeconds) {
  // After a stall the game goes on from where it was, rather than leaping ahead.
  constexpr double kLongestFrame = 1.0 / 3;
  const double real = std::min(realSeconds, kLongestFrame), game = real * scale_;
  ++frame_;
  realNow_ += real;
  now_ += game;
  unsimulated_ += game;
  realDelta_ = static_cast<float>(real);
  delta_ = static_cast<float>(game);
}

bool Time::TakeFixedStep() {
  if (unsimulated_ < kFixedStep) return false;
  unsimulated_ -= kFixedStep;
  return true;
}

}  // namespace Boltrix3D
