#pragma once

#include <memory>
#include <vector>

#include "Engine/Async/Routine.h"
#include "Engine/Runtime/Recycler.h"
#include "Engine/Runtime/Subsystem.h"

namespace Boltrix3D {

class Component;

// Resumes the routines and tasks whose waits are over.
class Scheduler : public Subsystem<Scheduler> {
 public:
  Scheduler();

  RoutineHandle Start(const Component& owner, Routine routine);
  void StopRoutinesOf(const Component& owner);
  void Park(std::coroutine_handle<> task, Wait until) { tasks_.push_back({task, until}); }

  void Step();
  // Drops the tasks that still wait; for shutting down.
  void AbandonTasks();

 private:
  friend class RoutineHandle;

  struct RunningRoutine {
    std::uint64_t id = 0;
    const Component* owner = nullptr;
    Routine routine;
    bool onStack = false, ended = false;
  };

  struct ParkedTask {
    std::coroutine_handle<> coroutine;
    Wait wait;
  };

  RunningRoutine* Find(std::uint64_t id);
  void Resume(RunningRoutine& running);
  void End(RunningRoutine& running);
  bool ResumeReadyTasks();

  // A routine may start in any frame of play, and its record takes the place of one that has ended.
  Recycler<RunningRoutine> recycler_;
  std::vector<Recycler<RunningRoutine>::Owned> routines_;
  std::vector<ParkedTask> tasks_;
  std::uint64_t lastId_ = 0;
};

}  // namespace Boltrix3D
