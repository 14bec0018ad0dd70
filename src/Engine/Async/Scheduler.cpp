/*
 * Start runs a routine up to its first wait, and Step later resumes whatever is due: first the
 * routines, then the parked tasks, over and over until a pass resumes none. A routine's record
 * stays in the list after its end until Step erases it, so indexes hold while coroutines start and
 * stop one another.
 */
#include "Engine/Async/Scheduler.h"

#include "Engine/Runtime/Errors.h"

namespace Boltrix3D {

// Resuming or ending a coroutine can start and stop others, so the loops here go by index.

bool RoutineHandle::IsRunning() const { return Scheduler::Get().Find(id_) != nullptr; }

void RoutineHandle::Stop() const {
  if (auto* running = Scheduler::Get().Find(id_)) Scheduler::Get().End(*running);
}

namespace {

// More than a busy scene runs at once.
constexpr int kUsualRoutines = 256;

}  // namespace

Scheduler::Scheduler() {
  recycler_.Reserve(kUsualRoutines);
  routines_.reserve(kUsualRoutines);
}

RoutineHandle Scheduler::Start(const Component& owner, Routine routine) {
  routine.handle_.promise().resumePoint = routine.handle_;
  RoutineHandle handle;
  handle.id_ = ++lastId_;
  // The routine may already have ended when this returns. It may also start others and make the
  // vector grow, which moves the owning pointers but not the record in use.
  Resume(*routines_.emplace_back(recycler_.Make(RunningRoutine{handle.id_, &owner, std::move(routine)})));
  return handle;
}

void Scheduler::StopRoutinesOf(const Component& owner) {
  for (std::size_t i = 0; i < routines_.size(); ++i)
    if (routines_[i]->owner == &owner) End(*routines_[i]);
}

void Scheduler::Step() {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RunningRoutine& running = *routines_[i];
    // The ended flag is tested first because End may have emptied the routine, leaving no promise
    // to look at.
    if (!running.ended && running.routine.handle_.promise().wait.IsOver()) Resume(running);
  }
  std::erase_if(routines_, [](const auto& running) { return running->ended; });

  // A task that ends lets the one awaiting it go on in the same frame.
  while (ResumeReadyTasks()) {
  }
}

void Scheduler::AbandonTasks() {
  for (const ParkedTask& task : std::exchange(tasks_, {})) task.coroutine.destroy();
}

Scheduler::RunningRoutine* Scheduler::Find(std::uint64_t id) {
  for (const auto& running : routines_)
    if (running->id == id && !running->ended) return running.get();
  return nullptr;
}

void Scheduler::Resume(RunningRoutine& running) {
  const Routine::Handle handle = running.routine.handle_;
  running.onStack = true;
  // This may be a routine nested inside the outermost one; when it finishes, its final suspend
  // passes control on to its caller.
  handle.promise().resumePoint.resume();
  running.onStack = false;
  if (handle.promise().error) Errors::Report(handle.promise().error);
  if (handle.done() || running.ended) End(running);
}

void Scheduler::End(RunningRoutine& running) {
  running.ended = true;
  // A coroutine must not be destroyed while it executes. If it stops itself, it is only marked
  // here, and Resume calls End again once it has suspended.
  if (running.onStack) return;
  const Routine destroyedHere = std::move(running.routine);
}

bool Scheduler::ResumeReadyTasks() {
  bool resumed = false;
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    if (!tasks_[i].wait.IsOver()) continue;
    // The handle is cleared before resuming, since the task may park again and reallocate tasks_.
    // A new wait becomes a new entry, and the cleared one is erased below.
    std::exchange(tasks_[i].coroutine, nullptr).resume();
    resumed = true;
  }
  std::erase_if(tasks_, [](const ParkedTask& task) { return !task.coroutine; });
  return resumed;
}

}  // namespace Boltrix3D
