#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Tween.h"

namespace Boltrix3D {

// The state behind a Tween handle: a single change, or a sequence of steps.
struct TweenNode {
  Ref<Entity> target;
  std::function<Tween::Setter()> begin;  // kept, since what it makes may refer to what it holds
  Tween::Setter set;
  std::function<void()> onComplete;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;
  float duration = 0;  // of one loop
  float delay = 0;     // for a step, from the start of its sequence
  int loops = 1;
  bool backAndForth = false;
  Clock clock = Clock::Game;

  std::vector<std::shared_ptr<TweenNode>> steps;
  float lastStepStart = 0;
  bool isStep = false;

  double elapsed = 0;
  int loop = 0;
  bool begun = false, completed = false, killed = false;

  bool IsPlaying() const { return !completed && !killed && target; }
  // Moves on to `time` seconds after the start of the delay.
  void PlayTo(double time);

 private:
  void Show(double timeInLoop);
  void Rewind();
};

}  // namespace Boltrix3D
