#pragma once

#include <exception>
#include <utility>

#include "Engine/Async/FrameMemory.h"
#include "Engine/Async/Wait.h"

namespace Boltrix3D {

// A coroutine that is stepped by the frames and belongs to a component (Component::StartRoutine). It can await a
// Wait, a Task, or another Routine, which then runs as a part of it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    // Hands control back to the awaiting routine, if there is one.
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
    };

    promise_type* outermost = this;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
    // Of the outermost routine only: where the chain goes on, and when.
    std::coroutine_handle<> resumePoint;
    Wait wait;

    static void* operator new(std::size_t size) { return FrameMemory::Take(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { FrameMemory::Give(memory, size); }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    void Suspend(std::coroutine_handle<> coroutine, Wait until) {
      outermost->resumePoint = coroutine;
      outermost->wait = until;
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const {
    handle_.promise().outermost = caller.promise().outermost;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  friend class Scheduler;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Names a started routine. An empty handle, or that of a routine which has ended, is not running.
class RoutineHandle {
 public:
  bool IsRunning() const;
  // A routine that stops itself goes on to its next wait first.
  void Stop() const;

 private:
  friend class Scheduler;

  std::uint64_t id_ = 0;
};

}  // namespace Boltrix3D
