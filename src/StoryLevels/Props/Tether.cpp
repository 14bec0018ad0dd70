/*
 * Stretches the object towards its end point late in each frame until it snaps; from then on
 * snappedAt_ is set and the fall runs instead.
 */
#include "StoryLevels/Props/Tether.h"

#include "Engine/Runtime/Time.h"
#include "Engine/Tween/Ease.h"

namespace Boltrix3D {

void Tether::OnStart() {
  fade_ = object().GetOrAdd<AlphaGroup>();
  OnLateUpdate();
}

void Tether::OnLateUpdate() {
  if (snappedAt_) return Fall();
  if (!end || !end->IsActive() || (heldBy && heldBy->isBeingPlaced)) return Snap();
  const Vec2 span = end->Position() - object().Position();
  // A span of (0, -1) gives atan(0, 1) = 0, so a tether hanging straight down is not turned.
  object().SetRotation(glm::angleAxis(glm::atan(span.x, -span.y), kForward));
  object().SetLocalScale({1, glm::length(span) / drawnLength, 1});
}

void Tether::Snap() {
  snappedAt_ = Vec2(object().Position().y, object().LocalScale().y);
  snapped.Raise();
}

// Drops, shrinks and fades from the frame after it snapped, and is then switched off.
void Tether::Fall() {
  constexpr float kSeconds = 0.45f, kDrop = 1.2f, kShrink = 0.6f;
  fallen_ = std::min(fallen_ + Time::Delta(), kSeconds);
  const float t = fallen_ / kSeconds;
  const Vec3 at = object().Position();
  // Height and length are worked out from the values at the snap, not from the last frame's, so
  // the easing does not compound.
  object().SetPosition({at.x, snappedAt_->x - kDrop * Evaluate(Ease::InQuad, t), at.z});
  const Vec3 scale = object().LocalScale();
  object().SetLocalScale({scale.x, snappedAt_->y * glm::mix(1.0f, kShrink, Evaluate(Ease::OutQuad, t)), scale.z});
  fade_->alpha = 1 - Evaluate(Ease::InQuad, t);
  if (fallen_ >= kSeconds) object().SetActive(false);
}

}  // namespace Boltrix3D
