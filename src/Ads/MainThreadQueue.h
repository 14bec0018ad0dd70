#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace Boltrix3D {

// Carries work from the ad SDK's threads to the main one. Callbacks share it, so one that comes after the game has
// quit still has a queue to write to.
class MainThreadQueue : public std::enable_shared_from_this<MainThreadQueue> {
 public:
  // Any thread. An empty action is ignored.
  void Push(std::function<void()> action);
  // Runs every action in order, also those that are added meanwhile. One that throws does not stop the rest.
  void Drain();
  void Clear();

  // A callback for any thread, which queues `handler` with copies of its arguments.
  template <class Handler>
  auto Relay(Handler handler) {
    return [queue = shared_from_this(), handler = std::move(handler)](auto... arguments) {
      queue->Push([handler, arguments...] { handler(arguments...); });
    };
  }

 private:
  std::function<void()> Pop();

  std::mutex mutex_;  // never held while an action runs
  std::deque<std::function<void()>> actions_;
};

}  // namespace Boltrix3D
