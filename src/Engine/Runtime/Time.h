#pragma once

#include <cstdint>

#include "Engine/Runtime/Clock.h"
#include "Engine/Runtime/Subsystem.h"

namespace Boltrix3D {

// The two clocks, in seconds. Game time follows the time scale; real time does not. Both move once a frame.
class Time : public Subsystem<Time> {
 public:
  static constexpr float kFixedStep = 0.02f;

  static std::uint64_t Frame() { return Get().frame_; }
  static double Now() { return Get().now_; }
  static double RealNow() { return Get().realNow_; }
  static float Delta() { return Get().delta_; }
  static float RealDelta() { return Get().realDelta_; }
  static double Now(Clock clock) { return clock == Clock::Real ? RealNow() : Now(); }
  static float Delta(Clock clock) { return clock == Clock::Real ? RealDelta() : Delta(); }

  static float Scale() { return Get().scale_; }
  static void SetScale(float scale) { Get().scale_ = scale; }

  void BeginFrame(double realSeconds);
  // Takes one physics step out of the game time that is still to be simulated, if it holds one.
  bool TakeFixedStep();
  // How far the frame is between the last physics step and the next, from 0 to 1.
  float FixedStepFraction() const { return static_cast<float>(unsimulated_ / kFixedStep); }

 private:
  std::uint64_t frame_ = 0;
  double now_ = 0, realNow_ = 0, unsimulated_ = 0;
  float delta_ = 0, realDelta_ = 0, scale_ = 1;
};

}  // namespace Boltrix3D
