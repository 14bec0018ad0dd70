/*
 * Derives a label's place and opacity from the time since Rise, then returns the object through
 * UseUp.
 */
#include "StoryLevels/Liquid/FloatingText.h"

#include "Engine/Runtime/Time.h"
#include "StoryLevels/Props/ObjectPool.h"

namespace Boltrix3D {

void FloatingText::OnCreate() {
  Label& label = object().Require<Label>();
  // Kept because Show overwrites the label's alpha.
  startAlpha_ = label.color.a;
  label.CurrentLayout();  // now, so that showing it later makes no room for its letters
}

void FloatingText::Rise(Vec3 start, Vec3 drift, float lifetime) {
  start_ = start;
  drift_ = drift;
  lifetime_ = lifetime;
  elapsed_ = 0;
  Show();
}

void FloatingText::OnUpdate() {
  elapsed_ += Time::Delta();
  if (elapsed_ >= lifetime_) return UseUp(object());
  Show();
}

void FloatingText::Show() {
  // At 0.25 seconds k is 0.5, halfway and half faded; from 0.5 seconds the text waits unseen for
  // its lifetime to end.
  const float k = glm::clamp(elapsed_ / kFadeSeconds, 0.0f, 1.0f);
  object().SetPosition(start_ + k * drift_);
  object().Require<Label>().color.a = startAlpha_ * (1 - k);
}

}  // namespace Boltrix3D
