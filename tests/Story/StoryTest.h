#pragma once

#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Game/StoryLevel/StoryLevelHandler.h"
#include "Support/EngineTest.h"
#include "driver/Solver.h"

namespace Boltrix3D {

// The numbers of the levels that the tests use for their set-ups.
enum StoryNumber {
  kLava = 1,
  kBomb = 2,
  kTrain = 3,
  kSinking = 4,
  kTrap = 5,
  kCrusher = 6,
  kStones = 7,
  kDragon = 8,
  kLiquid = 9,
  kSewer = 13,
  kLast = 19
};

class StoryTest : public GameTest {
 protected:
  void StartStory(int number, const DriverOptions& options = {}) {
    Launch(options);
    PlayerData::CurrentLevel.Set(5);
    PlayerData::CurrentStoryLevel.Set(number - 1);
    EnterScene(SceneName::kStoryLevel);
  }

  static StoryLevelHandler& Level() { return *StoryLevelHandler::Instance; }
  template <class T>
  static T& Find() {
    return *Ref(World::Find<T>());
  }

  // Taps a screw that an open box wants, or one that none does. False if there is no such screw.
  bool TapScrew(bool wanted) {
    const BoardSighting board = Board();
    const auto found = std::ranges::find_if(board.screws, [&](const ScrewSighting& screw) {
      return screw.visible && board.HasRoomFor(screw.color) == wanted;
    });
    if (found == board.screws.end()) return false;
    driver().Tap(found->point);
    return true;
  }

  static int ScrewsIn(ScrewPlace place) {
    return static_cast<int>(std::ranges::count(Board().screws, place, &ScrewSighting::place));
  }

  // Waits for a panel to come in first.
  void Press(std::string_view button) {
    driver().Wait(0.45);
    driver().Press(button);
  }
};

}  // namespace Boltrix3D
