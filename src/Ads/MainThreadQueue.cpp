/*
 * Queues actions under a lock and runs them outside it: Push appends at the back, Pop takes from
 * the front, and Drain calls what it gets with the lock released, so an action may itself push or
 * clear.
 */
#include "Ads/MainThreadQueue.h"

#include "Ads/DebugLogger.h"

namespace Boltrix3D {

void MainThreadQueue::Push(std::function<void()> action) {
  if (!action) return;
  const std::lock_guard lock(mutex_);
  actions_.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
  // An empty function from Pop ends the loop. Push refuses empty actions for this reason: a queued
  // one would end it early.
  while (const std::function<void()> action = Pop()) {
    try {
      action();
    } catch (const std::exception& error) {
      DebugLogger::LogError("Error executing main thread action: {}", error.what());
    }
  }
}

void MainThreadQueue::Clear() {
  const std::lock_guard lock(mutex_);
  actions_.clear();
}

std::function<void()> MainThreadQueue::Pop() {
  const std::lock_guard lock(mutex_);
  if (actions_.empty()) return {};
  std::function<void()> action = std::move(actions_.front());
  actions_.pop_front();
  return action;
}

}  // namespace Boltrix3D
