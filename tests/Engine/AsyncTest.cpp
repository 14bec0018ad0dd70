/*
 * Checks how routines, tasks, tweens and sequences behave when time is scaled, frames are long,
 * errors are thrown, or their object is switched off or destroyed. An actor's coroutines write to
 * a log owned by the fixture, while the tests move time on through the driver and then compare
 * what was logged. The sequence and tween tests at the end read positions instead.
 */
#include "Engine/Async/Jobs.h"
#include "Engine/Runtime/Errors.h"
#include "Engine/Runtime/ScopeExit.h"
#include "Engine/Tween/Tweens.h"
#include "Support/EngineTest.h"

namespace Boltrix3D {

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Actor : public Component {
 public:
  explicit Actor(std::vector<std::string>& log) : log_(log) {}

  Routine Inner() {
    // Runs when the scope is left, whether the wait has ended or the routine was stopped in the
    // middle of it. The log therefore shows both.
    const ScopeExit guard([this] { log_.emplace_back("inner ends"); });
    co_await Wait::Seconds(1);
  }

  Routine Outer() {
    log_.emplace_back("outer starts");
    co_await Inner();
    log_.emplace_back("outer ends");
  }

  Routine SwitchItselfOff() {
    // The routine is stopped from within while it is running, so it still reaches its next wait,
    // but is not resumed from there.
    object().SetActive(false);
    log_.emplace_back("reaches its wait");
    co_await Wait::NextFrame();
    log_.emplace_back("goes on");
  }

  Task<> OutliveObject() {
    co_await Wait::Seconds(1, Clock::Real);
    log_.emplace_back("resumed");
    // With the object destroyed, object() ends the task here, before a name can be logged.
    log_.push_back(object().name);
  }

  Routine WaitOn(Clock clock, std::string name) {
    const Wait wait = Wait::Seconds(1, clock);
    co_await wait;
    log_.push_back(name);
  }

  // Taken by value, so that the coroutine itself keeps the awaited task alive while it is
  // suspended.
  Task<> Await(Task<int> task) {
    try {
      const int result = co_await task;
      log_.push_back(std::to_string(result));
    } catch (const std::runtime_error& error) {
      log_.emplace_back(error.what());
    }
  }

  Task<> Fail() {
    co_await Wait::NextFrame();
    throw std::runtime_error(object().name);
  }

 private:
  std::vector<std::string>& log_;
};

class AsyncTest : public EngineTest {
 protected:
  Actor& NewActor() { return Object::Create("actor").Add<Actor>(log_); }

  std::vector<std::string> log_;
};

TEST_F(AsyncTest, ARoutineWaitsOnGameTime) {
  Actor& actor = NewActor();
  const RoutineHandle handle = actor.StartRoutine(actor.Outer());
  Time::SetScale(0);
  driver().Wait(5);
  Time::SetScale(1);
  // The five seconds at scale 0 counted for nothing. 0.98 falls just short of the inner wait's one
  // second, and a single step completes it.
  driver().Wait(0.98);
  EXPECT_THAT(log_, ElementsAre("outer starts"));
  driver().Step();
  EXPECT_THAT(log_, ElementsAre("outer starts", "inner ends", "outer ends"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(AsyncTest, WaitsAndTweensKeepToTheClockThatTheyAreGiven) {
  Actor& actor = NewActor();
  for (const auto& [clock, name] : {std::pair(Clock::Game, "game"), std::pair(Clock::Real, "real")}) {
    actor.StartRoutine(actor.WaitOn(clock, name + std::string(" wait")));
    Tween::DelayedCall(actor, 1, [this, name] { log_.push_back(name + std::string(" tween")); }).On(clock);
  }
  // At half speed the game clock stands at about 0.55 after 1.1 real seconds, and at about 1.05
  // after 2.1, when its one-second wait and tween are over too.
  Time::SetScale(0.5f);
  driver().Wait(1.1);
  EXPECT_THAT(log_, UnorderedElementsAre("real wait", "real tween"));
  driver().Wait(1);
  EXPECT_THAT(log_, UnorderedElementsAre("real wait", "real tween", "game wait", "game tween"));
}

TEST_F(AsyncTest, SwitchingAnObjectOffStopsItsRoutinesAndRunsTheirGuards) {
  Actor& actor = NewActor();
  actor.StartRoutine(actor.Outer());
  actor.StartRoutine(actor.SwitchItselfOff());
  // Switching the object on again does not revive the stopped routines. The guard's entry comes
  // before "reaches its wait" because the outer routine is stopped within SetActive itself.
  actor.object().SetActive(true);
  driver().Wait(2);
  EXPECT_THAT(log_, ElementsAre("outer starts", "inner ends", "reaches its wait"));
}

TEST_F(AsyncTest, ATaskOutlivesItsObjectUntilItUsesIt) {
  Actor& actor = NewActor();
  const Task<> task = actor.OutliveObject();
  actor.object().Destroy();
  driver().Wait(2);
  EXPECT_THAT(log_, ElementsAre("resumed"));
  EXPECT_TRUE(task.IsDone());
}

TEST_F(AsyncTest, ErrorsReachWhoeverAwaitsThemAndAreOtherwiseCounted) {
  Actor& actor = NewActor();
  // The returned tasks are dropped here, and still run to their end.
  actor.Await(Jobs::Run([] { return 7; }));
  actor.Await(Jobs::Run([]() -> int { throw std::runtime_error("job failed"); }));
  actor.Fail();
  driver().Wait(0.1);
  EXPECT_THAT(log_, ElementsAre("7", "job failed"));
  EXPECT_THAT(Errors::Escaped(), ElementsAre("actor"));
  Errors::Forget();
}

TEST_F(AsyncTest, ASequencePlaysItsStepsInOrderEvenAcrossOneLongFrame) {
  // At 4 frames a second one frame lasts 0.25 s and runs past the whole first step of 0.1 s. The
  // call after that step must still see x at exactly 1, and the next step must start with the time
  // left over: at 0.5 s it is 0.4 / 0.8 through, halfway from 1 to 3.
  for (const int framesPerSecond : {120, 4}) {
    Launch({.framesPerSecond = framesPerSecond});
    Object& object = Object::Create("object");
    std::vector<float> seen;
    Tween::Sequence(object)
        .Then(Tweens::Move(object, kRight, 0.1f))
        .With(Tweens::Scale(object, 2, 0.05f))
        .ThenCall([&] { seen.push_back(object.Position().x); })
        .Then(Tweens::Move(object, Tweens::kX, 3, 0.8f).Eased(Ease::Linear))
        .OnComplete([&] { seen.push_back(object.Position().x); });
    driver().Wait(0.5);
    EXPECT_NEAR(object.Position().x, 2, 1e-3);
    driver().Wait(0.5);
    EXPECT_THAT(seen, ElementsAre(1, 3));
    EXPECT_EQ(object.LocalScale(), Vec3(2));
  }
}

TEST_F(AsyncTest, ALoopedSequenceRestartsFromItsFirstValue) {
  Object& object = Object::Create("object");
  Tween::Sequence(object)
      .ThenWait(0.5f)
      .Then(Tweens::Move(object, kRight, 0.25f))
      .Then(Tweens::Move(object, kUp, 0.25f))
      .Looped();
  // A round lasts 0.5 + 0.25 + 0.25 = 1 s. At 3.25 s the fourth is in its opening wait, with the
  // object back at its start; at 3.75 s the move to the right has just ended.
  driver().Wait(3.25);
  EXPECT_THAT(object.Position(), IsNear(Vec3(0)));
  driver().Wait(0.5);
  EXPECT_THAT(object.Position(), IsNear(kRight));
}

TEST_F(AsyncTest, TweensDieWithTheirTargetAndOnlyRealTimeOnesPlayInAPause) {
  Object &doomed = Object::Create("doomed"), &paused = Object::Create("paused"), &real = Object::Create("real");
  // On the real clock the pause would not hold this tween back, so only the loss of its target
  // keeps it from completing.
  Tweens::Move(doomed, kRight, 1).On(Clock::Real).OnComplete([] { FAIL(); });
  Tweens::Move(paused, kRight, 1);
  Tweens::Move(real, kRight, 1).On(Clock::Real);
  doomed.Destroy();
  Time::SetScale(0);
  driver().Wait(2);
  EXPECT_EQ(paused.Position(), Vec3(0));
  EXPECT_EQ(real.Position(), kRight);
}

}  // namespace

}  // namespace Boltrix3D
