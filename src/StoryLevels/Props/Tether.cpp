#include "StoryLevels/Props/Tether.h"

#include "Engine/Render/AlphaGroup.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

void Tether::OnLateUpdate() {
  if (!end || !end->IsActive() || (heldBy && heldBy->isBeingPlaced)) return Snap();
  const Vec2 span = end->Position() - object().Position();
  object().SetRotation(glm::angleAxis(glm::atan(span.x, -span.y), kForward));
  object().SetLocalScale({1, glm::length(span) / drawnLength, 1});
}

void Tether::Snap() {
  constexpr float kSeconds = 0.45f;
  SetEnabled(false);
  snapped.Raise();
  Tweens::Move(object(), Tweens::kY, object().Position().y - 1.2f, kSeconds).Eased(Ease::InQuad);
  Tweens::Scale(object(), Tweens::kY, object().LocalScale().y * 0.6f, kSeconds);
  Tweens::Fade(object().Add<AlphaGroup>(), 0, kSeconds).Eased(Ease::InQuad);
  object().Destroy(kSeconds);
}

}  // namespace Boltrix3D
