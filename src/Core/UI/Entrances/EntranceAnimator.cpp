/*
 * Holds the steps that entrances share. RecordParts ends the previous entrance and notes the rest
 * poses in parts_; ListCanvasGroups, where fading is wanted, has to come before it. Displace then
 * sets the start poses, and OneByOne or AtRandom hands the parts to a motion that opens a sequence
 * for each. The recorded poses are what ResetAnimations goes back to when an entrance is cut
 * short.
 */
#include "Core/UI/Entrances/EntranceAnimator.h"

#include <algorithm>

#include "Engine/Runtime/Random.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

void EntranceAnimator::ResetAnimations() {
  StopAllRoutines();
  Tween::KillAll(*this);
  tweens_.clear();
  // Routines and tweens are stopped by now, so they cannot move a part after its pose is restored.
  // The exchange leaves parts_ empty, so a second reset touches no part.
  for (const Part& part : std::exchange(parts_, {})) {
    if (!part.rect) continue;
    if (enableScaleAnimation || movesScale_) part.rect->object().SetLocalScale(part.scale);
    if (enablePositionAnimation || movesPosition_) part.rect->SetAnchoredPosition(part.position);
    if (enableRotationAnimation) part.rect->object().SetLocalRotation(part.rotation);
    if (part.group) part.group->alpha = 1;
  }
}

void EntranceAnimator::EndEntrance() {
  // After a finished entrance the parts are their owners' again, and may have been moved on purpose.
  if (!IsUnderWay()) parts_.clear();
  ResetAnimations();
}

void EntranceAnimator::ListCanvasGroups(const std::vector<Ref<UIRect>>& rects) {
  canvasGroups.clear();
  if (!enableFadeAnimation) return;
  for (const Ref<UIRect>& rect : rects)
    canvasGroups.emplace_back(rect ? &rect->object().GetOrAdd<AlphaGroup>() : nullptr);
}

void EntranceAnimator::RecordParts(const std::vector<Ref<UIRect>>& rects) {
  // Has to come first: a part caught half-grown goes back to rest before its pose is read below.
  EndEntrance();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (!rects[i]) continue;
    const Object& part = rects[i]->object();
    const bool fades = enableFadeAnimation && i < canvasGroups.size();
    // The index counts null entries too, so it still matches the list that was passed in and the
    // order of canvasGroups.
    parts_.push_back({i, rects[i], fades ? canvasGroups[i].get() : nullptr, part.LocalScale(),
                      rects[i]->AnchoredPosition(), part.LocalRotation()});
  }
}

void EntranceAnimator::Displace(Vec3 scale, Vec2 offset) const {
  for (const Part& part : parts_) {
    if (enableScaleAnimation) part.rect->object().SetLocalScale(scale);
    if (enablePositionAnimation) part.rect->SetAnchoredPosition(part.position + offset);
    if (enableRotationAnimation) part.rect->object().SetLocalRotation(FromEuler(rotationFrom));
    if (part.group) part.group->alpha = fadeFrom;
  }
}

void EntranceAnimator::Enter(const Part& part, float seconds, Ease scaleEase) {
  Object& target = part.rect->object();
  // Made even if nothing below is switched on, since IsUnderWay expects one sequence for each
  // part.
  const Tween together = Sequence();
  if (enableScaleAnimation) together.With(Tweens::Scale(target, part.scale, seconds).Eased(scaleEase));
  if (enablePositionAnimation)
    together.With(Tweens::AnchoredMove(*part.rect, part.position, seconds).Eased(positionEase));
  if (enableRotationAnimation) together.With(Tweens::LocalRotate(target, part.rotation, seconds).Eased(rotationEase));
  if (part.group) together.With(Tweens::Fade(*part.group, 1, seconds).Eased(fadeEase));
}

Tween EntranceAnimator::Sequence() { return tweens_.emplace_back(Tween::Sequence(*this).On(clock)); }

Routine EntranceAnimator::OneByOne(Pace pace, Motion motion) {
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    motion(parts_[i]);
    // Without a gap the loop never waits, so all parts start together.
    if (pace.gap <= 0) continue;
    const Wait gap = Wait::Seconds(pace.gap, pace.gapClock.value_or(clock));
    co_await gap;
  }
}

void EntranceAnimator::AtRandom(float longestDelay, const Motion& motion) {
  // The callback holds copies of the motion and the part, as it runs after this call has returned.
  for (const Part& part : parts_)
    Tween::DelayedCall(*this, Random::Range(0, longestDelay), [motion, part] { motion(part); }).On(Clock::Real);
}

// Every part gets one sequence when its turn comes.
bool EntranceAnimator::IsUnderWay() const {
  // With three of five parts started, 3 < 5 means under way, even if those three have finished.
  return tweens_.size() < parts_.size() || std::ranges::any_of(tweens_, &Tween::IsPlaying);
}

}  // namespace Boltrix3D
