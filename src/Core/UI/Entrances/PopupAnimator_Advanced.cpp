/*
 * Plays a pop-up's entrance in the chosen style. ShowPopup records and displaces the parts, then
 * either paces the shared Enter motion or passes one of the shaped motions to PlayShaped. The
 * shaped motions build on Sequence, mostly through Overshoot, and add their fade with FadeWith.
 * Some of them set a start pose of their own when a part's turn comes, whatever the switches say,
 * which is why movesScale_ and movesPosition_ tell the base class what to restore.
 */
#include "Core/UI/Entrances/PopupAnimator_Advanced.h"

#include <algorithm>

#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

PopupAnimator_Advanced::PopupAnimator_Advanced() {
  positionOffset = {0, 100};
  rotationFrom = {0, 0, 15};
  fadeEase = Ease::InSine;
}

void PopupAnimator_Advanced::ShowPopup() {
  using enum AnimationStyle;
  using Self = PopupAnimator_Advanced;
  // Comes before RecordParts, which pairs each part with its group by index.
  ListCanvasGroups(childContents);
  RecordParts(childContents);
  if (parts_.empty()) return;
  // Set only after RecordParts, which needs the previous entrance's flags to undo that entrance.
  // The comparison relies on BounceIn being the first shaped style in the enum.
  movesScale_ = animationStyle >= BounceIn;
  movesPosition_ = animationStyle == CascadingDrop || animationStyle == Spiral;
  Displace(scaleFrom, positionOffset);

  const auto count = static_cast<float>(parts_.size());
  const Motion enter = [this](const Part& part) { Enter(part, animationDuration, scaleEase); };
  switch (animationStyle) {
    case Sequential: StartRoutine(OneByOne({childDelay}, enter)); break;
    case Simultaneous: StartRoutine(OneByOne({}, enter)); break;
    // Six parts and a spread of 0.3 give a gap of 0.05 seconds. Only the gaps use real time; the
    // sequences stay on `clock`.
    case Wave: StartRoutine(OneByOne({.gap = waveSpreadSpeed / count, .gapClock = Clock::Real}, enter)); break;
    case Random: AtRandom(2 * childDelay, enter); break;
    case BounceIn: PlayShaped(&Self::BounceIn, 1); break;
    case StaggeredZoom:
      // Reverses the order of entry; each part keeps its index and rest pose.
      std::ranges::reverse(parts_);
      PlayShaped(&Self::Zoom, 0.7f);
      break;
    case CascadingDrop: PlayShaped(&Self::Drop, 0.6f); break;
    case Spiral:
      centre_ = Vec2(0);
      // Adds up to the average rest position.
      for (const Part& part : parts_) centre_ += part.position / count;
      PlayShaped(&Self::SpiralIn, 0.8f);
      break;
    case Typewriter: PlayShaped(&Self::Type, 0.5f); break;
  }
}

void PopupAnimator_Advanced::PlayShaped(void (PopupAnimator_Advanced::*motion)(const Part&), float shareOfDelay) {
  // With a delay of 0.2 and a share of 0.7, parts start 0.14 seconds apart.
  StartRoutine(OneByOne({childDelay * shareOfDelay}, std::bind_front(motion, this)));
}

void PopupAnimator_Advanced::BounceIn(const Part& part) {
  // At the defaults a part reaches 1.5 times its size in 0.25 seconds and settles in another 0.25.
  const Tween bounce = Overshoot(part, Vec3(bounceIntensity), 0.5f);
  if (enablePositionAnimation)
    bounce.With(Tweens::AnchoredMove(*part.rect, part.position, animationDuration).Eased(Ease::OutBack));
  FadeWith(bounce, part, animationDuration);
}

void PopupAnimator_Advanced::Zoom(const Part& part) {
  part.rect->object().SetLocalScale(0);
  FadeWith(Overshoot(part, Vec3(1.2f), 0.6f), part, animationDuration);
}

void PopupAnimator_Advanced::Drop(const Part& part) {
  UIRect& rect = *part.rect;
  rect.SetAnchoredPosition(part.position + Vec2(0, 500));
  // From 500 above rest, the part goes to 50 below it and then back up. With a duration of 0.5
  // these steps take 0.2 and 0.15 seconds, and the fade begins with the second.
  const Tween drop = Sequence()
                         .Then(Tweens::AnchoredMove(rect, Tweens::kY, part.position.y - 50, 0.4f * animationDuration)
                                   .Eased(Ease::OutBounce))
                         .Then(Tweens::AnchoredMove(rect, Tweens::kY, part.position.y, 0.3f * animationDuration));
  if (enableScaleAnimation) drop.With(Tweens::Scale(rect.object(), part.scale, animationDuration));
  FadeWith(drop, part, 0.5f * animationDuration);
}

void PopupAnimator_Advanced::SpiralIn(const Part& part) {
  // The parts start evenly spread on a circle of radius 300 around the centre. Index 2 of 8 gives
  // 90 degrees, an offset of (300, 0).
  const float angle = glm::radians(360.0f) * static_cast<float>(part.index) / static_cast<float>(childContents.size());
  part.rect->SetAnchoredPosition(centre_ + Vec2(glm::sin(angle), glm::cos(angle)) * 300.0f);
  part.rect->object().SetLocalScale(0);
  const Tween spiral =
      Sequence()
          .Then(Tweens::AnchoredMove(*part.rect, part.position, animationDuration).Eased(Ease::OutQuint))
          .With(Tweens::Scale(part.rect->object(), part.scale, animationDuration).Eased(Ease::OutBack));
  FadeWith(spiral, part, animationDuration);
}

void PopupAnimator_Advanced::Type(const Part& part) {
  // Only the width starts at zero, so the part opens sideways at its full height.
  part.rect->object().SetLocalScale(part.scale * Vec3(0, 1, 1));
  FadeWith(Overshoot(part, {1.1f, 1, 1}, 0.7f), part, animationDuration);
}

Tween PopupAnimator_Advanced::Overshoot(const Part& part, Vec3 peak, float share) {
  Object& target = part.rect->object();
  return Sequence()
      .Then(Tweens::Scale(target, part.scale * peak, share * animationDuration))
      .Then(Tweens::Scale(target, part.scale, (1 - share) * animationDuration).Eased(Ease::InQuad));
}

void PopupAnimator_Advanced::FadeWith(const Tween& sequence, const Part& part, float seconds) {
  if (part.group) sequence.With(Tweens::Fade(*part.group, 1, seconds));
}

}  // namespace Boltrix3D
