#pragma once

#include <atomic>
#include <exception>
#include <optional>
#include <type_traits>
#include <variant>

namespace Boltrix3D {

// The outcome of a task, shared by whoever produces it and whoever awaits it.
class TaskStateBase {
 public:
  // Reports the error of a coroutine that nobody awaited, unless it merely outlived its scene.
  ~TaskStateBase();

  const std::atomic<bool>& done() const { return done_; }

  void Fail(std::exception_ptr error, bool reportIfUnseen) {
    if (!Claim()) return;
    error_ = std::move(error);
    errorUnseen_ = reportIfUnseen;
    done_ = true;
  }

 protected:
  // Only the first outcome counts, whichever thread brings it.
  bool Claim() { return !claimed_.exchange(true); }

  void ThrowIfFailed() {
    errorUnseen_ = false;
    if (error_) std::rethrow_exception(error_);
  }

  std::atomic<bool> done_ = false;

 private:
  std::atomic<bool> claimed_ = false;
  std::exception_ptr error_;
  bool errorUnseen_ = false;
};

template <class T>
class TaskState : public TaskStateBase {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  void Succeed(Value value) {
    if (!Claim()) return;
    value_ = std::move(value);
    done_ = true;
  }

  T Take() {
    ThrowIfFailed();
    if constexpr (!std::is_void_v<T>) return std::move(*value_);
  }

 private:
  std::optional<Value> value_;
};

}  // namespace Boltrix3D
