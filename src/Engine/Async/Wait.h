#pragma once

#include <atomic>
#include <coroutine>
#include <cstdint>

#include "Engine/Runtime/Clock.h"

namespace Boltrix3D {

// What a routine or task is waiting for: `co_await Wait::Seconds(0.5f);`. It is over once all its conditions hold.
//
// g++ 12 miscompiles some co_await expressions. Give each its own statement, keep capturing lambdas and braced
// temporaries out of it, and let coroutines take their parameters by value.
class Wait {
 public:
  // Each of these lasts until the next frame at least.
  static Wait NextFrame();
  static Wait Seconds(float seconds, Clock clock = Clock::Game);

  // `flag` outlives the wait; any thread may set it.
  static Wait Until(const std::atomic<bool>& flag);

  bool IsOver() const;

  bool await_ready() const { return IsOver(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) const {
    coroutine.promise().Suspend(coroutine, *this);
  }
  void await_resume() const {}

 private:
  std::uint64_t frame_ = 0;
  Clock clock_ = Clock::Game;
  double until_ = 0;  // on clock_
  const std::atomic<bool>* flag_ = nullptr;
};

}  // namespace Boltrix3D
