#include "Engine/Tween/TweenNode.h"

#include <utility>

namespace Boltrix3D {

namespace {

// Keeps rounding from leaving a tween, or the last step of a sequence, a hair short of its end.
constexpr double kSlack = 1e-5;

}  // namespace

void TweenNode::PlayTo(double time) {
  time -= delay;
  if (!IsPlaying() || time < -kSlack) return;
  if (!std::exchange(begun, true) && begin) set = begin();

  const int loopsPlayed = duration > 0 ? static_cast<int>((time + kSlack) / duration) : std::max(loops, 1);
  const bool finished = loops != Tween::kForever && loopsPlayed >= loops;
  const int currentLoop = finished ? loops - 1 : loopsPlayed;
  if (currentLoop > loop && !steps.empty()) {
    Show(duration);
    Rewind();
  }
  loop = currentLoop;

  const double timeInLoop = finished ? duration : time - static_cast<double>(loop) * duration;
  Show(backAndForth && loop % 2 == 1 ? duration - timeInLoop : timeInLoop);
  if (!finished || killed) return;
  completed = true;
  if (onComplete) onComplete();
}

void TweenNode::Show(double timeInLoop) {
  if (set) {
    const float progress = duration > 0 ? static_cast<float>(timeInLoop / duration) : 1;
    set(curve ? curve->Evaluate(progress) : Evaluate(ease, progress));
  }
  for (const auto& step : steps)
    if (!killed) step->PlayTo(timeInLoop);
}

void TweenNode::Rewind() {
  // Last step first, so that a value which several steps change ends at the first one's start.
  for (auto last = steps.rbegin(); last != steps.rend(); ++last) {
    const auto& step = *last;
    step->completed = false;
    step->loop = 0;
    step->Rewind();
    if (step->set && step->target) step->set(0);
  }
}

}  // namespace Boltrix3D
