#pragma once

#include <utility>

namespace Boltrix3D {

// Runs an action when its scope ends, which includes a routine being stopped at one of its waits.
template <class Action>
class ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { action_(); }

 private:
  Action action_;
};

}  // namespace Boltrix3D
