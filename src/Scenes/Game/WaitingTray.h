#pragma once

#include "Engine/Math/Scalars.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Runtime/Time.h"
#include "Game/Bucket/HoleBlock.h"

namespace Boltrix3D {

// Stretches the sprite behind the waiting row as the row gains holes.
class WaitingTray : public Component {
 public:
  // `margin` is how far the tray reaches beyond the centre of the outermost hole.
  WaitingTray(Object& row, Vec2 margin) : row_(row), margin_(margin) {}

 private:
  void OnUpdate() override {
    float reach = 0;
    for (const auto& child : row_->Children())
      if (child->Get<HoleBlock>()) reach = std::max(reach, child->LocalPosition().x);
    const Vec2 wanted = 2.0f * (margin_ + Vec2(reach, 0)) / Vec2(object().LocalScale());
    std::optional<Vec2>& size = object().Require<SpriteRenderer>().size;
    size = glm::mix(size.value_or(wanted), wanted, Clamp01(Time::Delta() * 15));
  }

  Ref<Object> row_;
  Vec2 margin_;
};

}  // namespace Boltrix3D
