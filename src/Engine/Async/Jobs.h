#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Runtime/Subsystem.h"

namespace Boltrix3D {

// Work for other threads. A job has a thread of its own that nobody joins, so a hung one never holds up quitting;
// it must therefore own everything it touches, and stay away from the engine.
class Jobs : public Subsystem<Jobs> {
 public:
  // The job starts when the frame ends. Main thread only.
  static void Post(std::function<void()> job) { Get().queued_.push_back(std::move(job)); }

  // Posts `work`; the task carries its result or its error back to the main thread.
  template <class Work, class Result = std::invoke_result_t<Work>>
  static Task<Result> Run(Work work) {
    const Completion<Result> completion;
    Post([completion, work = std::move(work)]() mutable {
      try {
        if constexpr (std::is_void_v<Result>) {
          work();
          completion.Succeed();
        } else {
          completion.Succeed(work());
        }
      } catch (...) {
        completion.Fail(std::current_exception());
      }
    });
    return completion.task();
  }

  static bool AnyRunning();

  // Makes the end of a frame wait this long for each job that it starts, so that a scripted run repeats exactly.
  static void SetPatience(std::chrono::milliseconds patience) { Get().patience_ = patience; }
  // How long the end of the last frame did wait.
  static double MillisecondsWaited() { return Get().waited_.count(); }

  void LaunchQueued();

 private:
  std::vector<std::function<void()>> queued_;
  std::chrono::milliseconds patience_{0};
  std::chrono::duration<double, std::milli> waited_{0};
};

}  // namespace Boltrix3D
