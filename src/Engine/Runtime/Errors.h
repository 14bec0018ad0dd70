#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Runtime/Subsystem.h"

namespace Boltrix3D {

// Errors that escaped a component. Each is logged and kept, and the frame goes on. Main thread only.
class Errors : public Subsystem<Errors> {
 public:
  static void Report(const std::exception_ptr& error);

  template <class Step>
  static void Guard(Step&& step) {
    try {
      step();
    } catch (...) {
      Report(std::current_exception());
    }
  }

  // The messages of the first errors; one that repeats every frame must not fill the memory.
  static const std::vector<std::string>& Escaped() { return Get().escaped_; }
  static void Forget() { Get().escaped_.clear(); }

  // `listener` also hears of each kept error, as a crash reporter wants to.
  static void SetListener(std::function<void(const std::string&)> listener) { Get().listener_ = std::move(listener); }

 private:
  std::vector<std::string> escaped_;
  std::function<void(const std::string&)> listener_;
};

}  // namespace Boltrix3D
