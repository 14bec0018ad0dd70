#include "Engine/Async/Task.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Runtime/Errors.h"

namespace Boltrix3D {

TaskStateBase::~TaskStateBase() {
  if (!errorUnseen_) return;
  try {
    std::rethrow_exception(error_);
  } catch (const DestroyedError&) {
    // This is how a task ends when its scene has been left.
  } catch (...) {
    Errors::Report(error_);
  }
}

void TaskPromiseBase::Suspend(std::coroutine_handle<> coroutine, Wait until) {
  Scheduler::Get().Park(coroutine, until);
}

}  // namespace Boltrix3D
