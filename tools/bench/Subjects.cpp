/*
 * Measures the game inside this process by stepping a driver through its scenes. Each run starts a
 * driver of its own, goes to the menu with the subject's levels set, and loads the scene from
 * there. The scene change takes effect in a step after the load, so each run steps before it looks
 * at the new scene.
 */
#include "bench/Subjects.h"

#include <fmt/os.h>

#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Screw/ScrewHandler.h"
#include "Game/StoryLevel/StoryLevelHandler.h"
#include "driver/InterfaceProbe.h"
#include "driver/Solver.h"
#include "driver/Stopwatch.h"

namespace Boltrix3D {

namespace {

constexpr int kFramesPerSecond = 120;

void GoToMenu(Driver& driver, const Subject& subject) {
  PlayerData::CurrentLevel.Set(subject.level);
  PlayerData::CurrentStoryLevel.Set(subject.storyLevel);
  driver.Start();
  driver.Until(SceneName::kMenu);
  driver.Time(1);
  driver.Step();
}

// A scene without a `ScrewHandler` counts as ready. That is why the loop below asks only after a
// step: asked straight after the load, this could answer for the old scene.
bool IsReady() { return !ScrewHandler::Instance || ScrewHandler::Instance->IsLevelReady(); }

// A frame lasts its share of a second, or as long as it really takes.
double SecondsUntilReady(Driver& driver, const Subject& subject) {
  double seconds = 0;
  Scenes::Load(subject.scene);
  do {
    const Stopwatch stopwatch;
    driver.Step();
    driver.application().BuildDrawList();
    driver.application().DrawOffScreen();
    // At 120 frames a second, a frame that took 3 ms counts as 8.3 ms, and one that took 20 ms
    // counts as 20.
    seconds += std::max(stopwatch.Milliseconds() / 1000, 1.0 / kFramesPerSecond);
  } while (!IsReady());
  return seconds;
}

double MedianAllocations(Driver& driver) {
  std::vector<double> counts(kFramesPerSecond);
  // One step at a time, so that each count belongs to a single frame. The few frames in which
  // something spawns then cannot move the median, as they would a mean.
  for (double& count : counts) count = driver.Measure([&] { driver.Step(); }).allocations;
  std::ranges::sort(counts);
  return counts[counts.size() / 2];
}

double AllocationsToTheLoss(Driver& driver, const Subject& subject) {
  constexpr double kLongest = 300;
  Scenes::Load(subject.scene);
  driver.Step();
  driver.Until(subject.scene);
  driver.Wait(1);
  driver.application().BuildDrawList();  // as the frames before would have, had they been drawn
  double allocations = 0;
  for (int frame = 0; !StoryLevelHandler::IsDecided(); ++frame) {
    // Gives up after 300 x 120 = 36,000 frames, so that a level which never ends cannot hang the
    // benchmark.
    if (frame > kLongest * kFramesPerSecond) throw std::runtime_error(subject.name + " was not lost");
    const double inFrame = driver.Measure([&] { driver.Step(); }).allocations;
    // Asked again because the step itself may have decided the level, and that frame is left out.
    if (!StoryLevelHandler::IsDecided()) allocations += inFrame;
  }
  return allocations;
}

}  // namespace

SubjectFigures MeasureSubject(const Subject& subject) {
  SubjectFigures figures;
  {
    Driver driver({.framesPerSecond = kFramesPerSecond});
    GoToMenu(driver, subject);
    figures.readySeconds = SecondsUntilReady(driver, subject);
  }
  // For other scenes the figure stays empty, and the table shows a dash.
  if (subject.scene == SceneName::kStoryLevel) {
    Driver driver({.framesPerSecond = kFramesPerSecond});
    GoToMenu(driver, subject);
    figures.allocationsToTheLoss = AllocationsToTheLoss(driver, subject);
  }
  Driver driver({.framesPerSecond = kFramesPerSecond});
  GoToMenu(driver, subject);
  figures.loading = driver.Measure([&] {
    Scenes::Load(subject.scene);
    driver.Step();
    driver.Until(subject.scene);
    driver.Wait(4);
  });
  // The steady figures must come before `Solve`, which plays the level to its end. The menu has
  // nothing to solve, so it reuses them.
  figures.steady = driver.Time(kFramesPerSecond);
  figures.medianAllocations = MedianAllocations(driver);
  figures.playing = subject.scene == SceneName::kMenu ? figures.steady : driver.Measure([&] { Solve(driver); });
  return figures;
}

double UpdateMsWithScrews(int screws) {
  Driver driver({.framesPerSecond = kFramesPerSecond});
  GoToMenu(driver, {});
  Scenes::Load(SceneName::kGame);
  // After this step `ScrewHandler::Instance` exists, but the level has not been read yet. The
  // paths must be replaced in between, before `Until` lets the level start.
  driver.Step();

  // A ring of planks with five screws each, in place of the level's own files.
  const std::string record = Host::services().dataFolder / "record", model = Host::services().dataFolder / "model";
  // `screws` must be a multiple of 15, as it is divided by 3 here and by 5 below: 300 gives a
  // count of 100 and 60 planks. With 32, six planks would hold only 30 screws and the check below
  // would throw. Each file is closed at the end of its statement, so it is complete before the
  // game reads it.
  fmt::output_file(record).print(R"({{"totalScrews": {}, "boxPairs": [{{"color": "Red", "count": {}}}]}})", screws,
                                 screws / 3);
  fmt::output_file(model).print(
      R"({{"parts": [{{"name": "plank", "box": [0.3, 3, 0.3], "at": [0, 0, -2], "color": "wood",
      "repeat": {{"count": {}, "around": "y"}},
      "screws": [{{"on": "front", "at": [0, -1.2], "repeat": {{"count": 5, "step": [0, 0.6, 0]}}}}]}}]}})",
      screws / 5);
  std::ranges::fill(ScrewHandler::Instance->all10LevelText, record);
  std::ranges::fill(ScrewHandler::Instance->all10LevelModels, model);

  driver.Until(SceneName::kGame);
  if (std::ssize(ScrewHandler::Instance->allCurrentBlockScrews) != screws)
    throw std::runtime_error("the generated level did not start");
  driver.Wait(5);
  return driver.Measure([&] { driver.Wait(10); }).updateMs;
}

}  // namespace Boltrix3D
