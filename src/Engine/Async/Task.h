#pragma once

#include <concepts>
#include <memory>

#include "Engine/Async/TaskState.h"
#include "Engine/Async/Wait.h"
#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// What the promises of all tasks share.
class TaskPromiseBase {
 public:
  TaskPromiseBase() = default;

  // A task that is a method of a component keeps the component's memory alive.
  template <class First, class... Rest>
  explicit TaskPromiseBase(First& first, Rest&...) {
    if constexpr (std::derived_from<First, Component>) owner_ = first.shared_from_this();
  }

  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void Suspend(std::coroutine_handle<> coroutine, Wait until);

 private:
  std::shared_ptr<const Component> owner_;
};

// Work that ends later. As a coroutine it starts at once, always resumes on the main thread and is never cancelled;
// its first use of a destroyed object ends it. A routine or another task can await it, once, for its result or error.
template <class T = void>
class Task {
  using State = TaskState<T>;

  struct Promise : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    std::shared_ptr<State> state = std::make_shared<State>();

    Task get_return_object() { return Task(state); }
    void unhandled_exception() { state->Fail(std::current_exception(), true); }
  };
  struct VoidPromise : Promise {
    using Promise::Promise;
    void return_void() { this->state->Succeed({}); }
  };
  struct ValuePromise : Promise {
    using Promise::Promise;
    void return_value(typename State::Value value) { this->state->Succeed(std::move(value)); }
  };

 public:
  using promise_type = std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise>;

  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool IsDone() const { return state_->done(); }

  bool await_ready() const { return IsDone(); }
  template <class AwaitingPromise>
  void await_suspend(std::coroutine_handle<AwaitingPromise> coroutine) const {
    coroutine.promise().Suspend(coroutine, Wait::Until(state_->done()));
  }
  T await_resume() const { return state_->Take(); }

 private:
  std::shared_ptr<State> state_;
};

// The producing end of a task that a callback finishes. Copies share the task, and any thread may finish it.
template <class T = void>
class Completion {
 public:
  Task<T> task() const { return Task<T>(state_); }

  void Succeed(typename TaskState<T>::Value value = {}) const { state_->Succeed(std::move(value)); }
  void Fail(std::exception_ptr error) const { state_->Fail(std::move(error), false); }

 private:
  std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

// Races `task` against real time. A task that loses keeps running.
template <class T>
Task<bool> FinishesWithin(Task<T> task, float seconds) {
  const Wait deadline = Wait::Seconds(seconds, Clock::Real);
  while (!task.IsDone() && !deadline.IsOver()) co_await Wait::NextFrame();
  co_return task.IsDone();
}

}  // namespace Boltrix3D
