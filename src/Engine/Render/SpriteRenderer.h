#pragma once

#include "Engine/Render/Graphic.h"
#include "Engine/Render/Sprite.h"

namespace Boltrix3D {

// A sprite in the world, centred on its object unless the pivot says otherwise.
class SpriteRenderer : public Graphic {
 public:
  explicit SpriteRenderer(Sprite shown = {}) : sprite(std::move(shown)) {}

  Sprite sprite;             // empty: a plain rectangle of `size`, or nothing
  std::optional<Vec2> size;  // in world units; a sliced sprite keeps its borders
  Vec2 pivot{0.5f};
  bool flipX = false;

  Rect LocalRect() const;

 private:
  void Paint(Painter& painter) override;
};

}  // namespace Boltrix3D
