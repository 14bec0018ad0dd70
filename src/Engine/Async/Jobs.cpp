#include "Engine/Async/Jobs.h"

#include <future>
#include <thread>

namespace Boltrix3D {

void Jobs::LaunchQueued() {
  waited_ = {};
  for (auto& job : std::exchange(queued_, {})) {
    std::promise<void> finished;
    const std::future<void> whenFinished = finished.get_future();
    std::thread([job = std::move(job), finished = std::move(finished)]() mutable {
      std::exchange(job, nullptr)();
      finished.set_value();
    }).detach();
    if (patience_.count() == 0) continue;
    const auto start = std::chrono::steady_clock::now();
    whenFinished.wait_for(patience_);
    waited_ += std::chrono::steady_clock::now() - start;
  }
}

}  // namespace Boltrix3D
