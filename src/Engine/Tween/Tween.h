#pragma once

#include <functional>
#include <memory>

#include "Engine/Math/Curve.h"
#include "Engine/Runtime/Clock.h"
#include "Engine/Scene/Entity.h"
#include "Engine/Tween/Ease.h"

namespace Boltrix3D {

struct TweenNode;

// A handle to a change over time. The change plays from the frame it is made in, whether or not the handle is kept,
// and dies with its target. Tweens.h has the ready-made ones:
//
//   Tween::Sequence(box).Then(Tweens::Scale(box, 1.2f, 0.1f)).Then(Tweens::Scale(box, 1, 0.3f).Eased(Ease::OutBack));
class Tween {
 public:
  static constexpr int kForever = -1;

  // Sets the value for an eased progress.
  using Setter = std::function<void(float)>;

  Tween() = default;
  // `begin` runs when the tween starts, after any delay, to note the value that it starts from.
  Tween(Entity& target, float seconds, std::function<Setter()> begin);

  // An empty sequence. Its steps follow its clock and are killed with it.
  static Tween Sequence(Entity& target);
  static Tween DelayedCall(Entity& target, float seconds, std::function<void()> action);
  // Stops every tween and sequence on `target` where it stands.
  static void KillAll(const Entity& target);

  // The default is Ease::OutQuad.
  Tween Eased(Ease ease) const;
  Tween Eased(Curve curve) const;
  Tween Delayed(float seconds) const;
  // The clock that it keeps to; game time unless told otherwise.
  Tween On(Clock clock) const;
  // Plays `times` times in all, each from the start.
  Tween Looped(int times = kForever) const;
  // As Looped, but every other time backwards. Not for sequences.
  Tween BackAndForth(int times = kForever) const;
  Tween OnComplete(std::function<void()> action) const;

  // For sequences: `step` starts when everything so far has ended, or together with the step added last.
  Tween Then(const Tween& step) const;
  Tween With(const Tween& step) const;
  Tween ThenWait(float seconds) const;
  Tween ThenCall(std::function<void()> action) const;

  bool IsPlaying() const;
  // Stops it where it stands, without its completion. Harmless on an empty or finished tween.
  void Kill() const;

 private:
  Tween AddStep(const Tween& step, float start) const;

  std::shared_ptr<TweenNode> node_;
};

}  // namespace Boltrix3D
