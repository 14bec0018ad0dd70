#pragma once

#include <map>
#include <random>

#include "driver/Driver.h"
#include "driver/Invariants.h"

namespace Boltrix3D {

// Does at random whatever a player, a window system or a network can do, and checks the invariants after every frame.
// The same seed gives the same run.
class Monkey {
 public:
  using FramesByScene = std::map<std::string, int>;

  Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), whim_(seed) {}

  // A game that has not started gets a random save and configuration first. Ends early if the game quits. Throws
  // BrokenInvariant, and leaves the game as it is then.
  FramesByScene Play(int frames);

  // One of its moves, for a test that sets the scene: makes for a level and stays in it.
  void GetOn();

 private:
  // ---- The run: Monkey.cpp

  void InventSave();
  void InventConfiguration();
  void AfterFrame();
  void SolveForAWhile();

  int Between(int least, int most) { return std::uniform_int_distribution(least, most)(whim_); }
  float Between(float least, float most) { return std::uniform_real_distribution(least, most)(whim_); }
  bool OneIn(int times) { return Between(1, times) == 1; }
  template <class T>
  T OneOf(const std::vector<T>& choices) {
    return choices[Between(0, static_cast<int>(choices.size()) - 1)];
  }

  // ---- What it does: MonkeyMoves.cpp

  void Move();
  Vec2 AnyPoint();
  void Tap(Vec2 point);
  void TapScrew();
  void PressButtons();
  void Drag();
  void Fumble();
  void PressKey();
  void LeaveAndReturn();
  void JumpClock();

  Driver& driver_;
  std::mt19937_64 whim_;
  Invariants invariants_;
  FramesByScene played_;
  bool isEager_ = OneIn(2);  // to play, rather than to look around
  int framesLeft_ = 0, framesToDraw_ = 0;
  std::optional<int> solverFramesLeft_;
  std::map<std::string, int> presses_;  // by button
};

}  // namespace Boltrix3D
