#include "Engine/Async/Wait.h"

#include "Engine/Runtime/Time.h"

namespace Boltrix3D {

namespace {

// Keeps rounding from adding a frame to a wait that is a whole number of frames long.
constexpr double kSlack = 1e-6;

}  // namespace

Wait Wait::NextFrame() {
  Wait wait;
  wait.frame_ = Time::Frame() + 1;
  return wait;
}

Wait Wait::Seconds(float seconds, Clock clock) {
  Wait wait = NextFrame();
  wait.clock_ = clock;
  wait.until_ = Time::Now(clock) + seconds - kSlack;
  return wait;
}

Wait Wait::Until(const std::atomic<bool>& flag) {
  Wait wait;
  wait.flag_ = &flag;
  return wait;
}

bool Wait::IsOver() const { return Time::Frame() >= frame_ && Time::Now(clock_) >= until_ && (!flag_ || *flag_); }

}  // namespace Boltrix3D
