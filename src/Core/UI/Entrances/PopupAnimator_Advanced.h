#pragma once

#include "Core/UI/Entrances/EntranceAnimator.h"

namespace Boltrix3D {

// Brings in the parts of a pop-up in one of nine styles, each time it is enabled.
class PopupAnimator_Advanced : public EntranceAnimator {
 public:
  // The first four are orders in which the parts enter. The others have motions of their own, and never turn a part.
  enum class AnimationStyle {
    Sequential,
    Simultaneous,
    Wave,
    Random,
    BounceIn,
    StaggeredZoom,
    CascadingDrop,
    Spiral,
    Typewriter
  };

  PopupAnimator_Advanced();

  AnimationStyle animationStyle = AnimationStyle::Sequential;
  std::vector<Ref<UIRect>> childContents;
  float animationDuration = 0.5f;
  float childDelay = 0.2f;
  float waveSpreadSpeed = 0.3f;  // seconds over which a wave's starts are spread
  float bounceIntensity = 1.5f;
  Vec3 scaleFrom{0};
  Ease scaleEase = Ease::OutBack;

  void ShowPopup();

 private:
  void OnEnable() override { ShowPopup(); }
  void PlayShaped(void (PopupAnimator_Advanced::*motion)(const Part&), float shareOfDelay);

  void BounceIn(const Part& part);
  void Zoom(const Part& part);
  void Drop(const Part& part);
  void SpiralIn(const Part& part);
  void Type(const Part& part);
  // Overshoots to `peak` times its size, taking that share of the duration, and settles.
  Tween Overshoot(const Part& part, Vec3 peak, float share);
  // Starts with the last step of `sequence`, if the part fades.
  static void FadeWith(const Tween& sequence, const Part& part, float seconds);

  Vec2 centre_{0};  // of the parts at rest
};

}  // namespace Boltrix3D
