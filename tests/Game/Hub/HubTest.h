#pragma once

#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Game/Puzzle/PuzzleTest.h"

namespace Boltrix3D {

// How the ads of a run behave.
enum class Ads { Pay, Skipped, Off, Offline };

// Plays the game scene with its panels and hints.
class HubTest : public PuzzleTest {
 protected:
  // Level 12 is the first after the tutorial with every hint.
  static constexpr int kEveryHint = 12;

  static int Coins() { return PlayerData::CurrentPlayerCoins.Get(); }
  static int Stock(HintType type) { return PlayerData::StockOf(type)->Get(); }
  static int CountIn(ScrewPlace place) {
    return static_cast<int>(std::ranges::count(Board().screws, place, &ScrewSighting::place));
  }

  // The stored level is `level`; one beyond the built-in ones plays the model of level 8, which is quick to solve.
  void Play(int level, Ads ads = Ads::Pay, const DriverOptions& options = {});
  // Waits for the button to come within reach.
  void Press(std::string_view button);
  // Taps the same spot again and again, as fast as a finger can.
  void Mash(std::string_view button, int times);
  // Waits out an ad, whatever becomes of it, and the reward that follows.
  void SitThroughAd();

  // Sends screws that no box wants to the waiting row.
  void FillHoles(int count);
  void Lose();
  // A point where a press reaches a part that still has screws, other than `except`.
  static Vec2 PointOnPart(Object* except = nullptr);
  static Object* PartAt(Vec2 point);
  // Every screw that is left is on the model, in one hole, in one box or parked, and the lists agree.
  static void ExpectEveryScrewInOnePlace();
};

}  // namespace Boltrix3D
