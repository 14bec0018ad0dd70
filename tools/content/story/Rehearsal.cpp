/*
 * Opens a numbered story level in the running game and times how long it takes to be solved, or to
 * turn hazardous with nobody playing. The constructor starts the driver and waits for the ads flag
 * before the first load. Both timings begin with Restart, which reloads the level and resets the
 * moment they count from.
 */
#include "content/story/Rehearsal.h"

#include "Ads/AdsManager.h"
#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Engine/Runtime/Errors.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/Scenes.h"
#include "StoryLevels/Props/Rescue.h"
#include "driver/Solver.h"

namespace Boltrix3D::Content {

Rehearsal::Rehearsal(int number, const DriverOptions& options) : driver_(options), number_(number) {
  driver_.Start();
  driver_.WaitUntil([] { return AdsManager::instance->isFirebaseProcessDone; });
  Restart();
}

void Rehearsal::Restart() {
  if (!Errors::Escaped().empty()) throw std::runtime_error(Errors::Escaped().front());
  // The stored level counts from 0, so level 1 is written as 0.
  PlayerData::CurrentStoryLevel.Set(number_ - 1);
  Scenes::Load(SceneName::kStoryLevel);
  driver_.Step();
  startedAt_ = Time::Now();
  if (!Errors::Escaped().empty()) throw std::runtime_error(Errors::Escaped().front());
  if (!StoryLevelHandler::Instance) throw std::runtime_error("there is no such level");
}

std::optional<double> Rehearsal::TimeToSolve() {
  Restart();
  if (Solve(driver_) != GameStatus::Win) return std::nullopt;
  return Time::Now() - startedAt_;
}

std::optional<double> Rehearsal::TimeToHazard() {
  constexpr double kLongestLevel = 180, kLongestDeath = 3;
  Restart();
  const Rescue& rescue = level().object().Require<Rescue>();
  if (!driver_.WaitUntil([&] { return rescue.isCaught; }, kLongestLevel)) return std::nullopt;
  // Read before the wait for the loss, so the up to 3 seconds until the fail status are not
  // counted.
  const double seconds = Time::Now() - startedAt_;
  const auto isLost = [this] { return level().status == StoryLevelHandler::StoryLevelStatus::GameFail; };
  return driver_.WaitUntil(isLost, kLongestDeath) ? std::optional(seconds) : std::nullopt;
}

}  // namespace Boltrix3D::Content
