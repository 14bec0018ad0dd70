/*
 * Starts the queued jobs on detached threads and, if patience is set, waits for each in turn
 * before starting the next: 3 hung jobs at 100 ms hold the frame for about 300 ms.
 */
#include "Engine/Async/Jobs.h"

#include <future>
#include <thread>

namespace Boltrix3D {
namespace {

// Not a member: a job may outlive the engine.
std::atomic<int> running = 0;

}  // namespace

bool Jobs::AnyRunning() { return running > 0; }

void Jobs::LaunchQueued() {
  waited_ = {};
  for (auto& job : std::exchange(queued_, {})) {
    std::promise<void> finished;
    const std::future<void> whenFinished = finished.get_future();
    ++running;
    std::thread([job = std::move(job), finished = std::move(finished)]() mutable {
      // The exchange destroys the job with all it captured before the count drops and the waiting
      // frame is released.
      std::exchange(job, nullptr)();
      --running;
      finished.set_value();
    }).detach();
    if (patience_.count() == 0) continue;
    const auto start = std::chrono::steady_clock::now();
    whenFinished.wait_for(patience_);
    waited_ += std::chrono::steady_clock::now() - start;
  }
}

}  // namespace Boltrix3D
