/*
 * Builds tweens through a light handle on a shared TweenNode. The constructor hands the node to
 * TweenPlayer at once, and the chained setters then write to that same node, so every copy of a
 * handle describes one tween. Sequences are nodes too, whose steps are placed in time by AddStep.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Tween/TweenPlayer.h"

namespace Boltrix3D {

Tween::Tween(Entity& target, float seconds, std::function<Setter()> begin) : node_(std::make_shared<TweenNode>()) {
  node_->target = target;
  node_->duration = seconds;
  node_->begin = std::move(begin);
  TweenPlayer::Get().Add(node_);
}

Tween Tween::Sequence(Entity& target) { return {target, 0, nullptr}; }

Tween Tween::DelayedCall(Entity& target, float seconds, std::function<void()> action) {
  return Tween(target, seconds, nullptr).OnComplete(std::move(action));
}

void Tween::KillAll(const Entity& target) { TweenPlayer::Get().KillAll(target); }

Tween Tween::Eased(Ease ease) const {
  node_->ease = ease;
  return *this;
}

Tween Tween::Eased(Curve curve) const {
  node_->curve = std::move(curve);
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  node_->delay = seconds;
  return *this;
}

Tween Tween::On(Clock clock) const {
  node_->clock = clock;
  return *this;
}

Tween Tween::Looped(int times) const {
  node_->loops = times;
  return *this;
}

Tween Tween::BackAndForth(int times) const {
  node_->backAndForth = true;
  return Looped(times);
}

Tween Tween::OnComplete(std::function<void()> action) const {
  node_->onComplete = std::move(action);
  return *this;
}

Tween Tween::Then(const Tween& step) const { return AddStep(step, node_->duration); }

Tween Tween::With(const Tween& step) const { return AddStep(step, node_->lastStepStart); }

// Only the end moves: the next Then starts later, while With still joins the last step.
Tween Tween::ThenWait(float seconds) const {
  node_->duration += seconds;
  return *this;
}

Tween Tween::ThenCall(std::function<void()> action) const {
  return Then(DelayedCall(*node_->target, 0, std::move(action)));
}

// Fixes the step's place from its delay, duration and loops as they are now, so set these before
// adding it. At start 0.5, a step with delay 0.2, duration 1 and 2 loops gets delay 0.7 and
// extends the sequence to 2.7.
Tween Tween::AddStep(const Tween& step, float start) const {
  TweenNode& added = *node_->steps.emplace_back(step.node_);
  added.isStep = true;
  added.delay += start;
  // The length below needs a finite count, so anything under one is played once.
  added.loops = std::max(added.loops, 1);
  node_->lastStepStart = start;
  node_->duration = std::max(node_->duration, added.delay + added.duration * static_cast<float>(added.loops));
  return *this;
}

bool Tween::IsPlaying() const { return node_ && node_->IsPlaying(); }

// Only sets a flag on the shared node, and does nothing for a handle without one.
void Tween::Kill() const {
  if (node_) node_->killed = true;
}

}  // namespace Boltrix3D
