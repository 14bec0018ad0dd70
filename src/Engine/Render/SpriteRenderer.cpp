/*
 * Turns a sprite's size, pivot and flip into the local rectangle given to the painter.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/Painter.h"
#include "Engine/Runtime/Screen.h"

namespace Boltrix3D {

Rect SpriteRenderer::LocalRect() const {
  const Vec2 extent = size.value_or(sprite.size / Screen::kUnitsPerWorldUnit);
  return {-pivot * extent, (1.0f - pivot) * extent};
}

void SpriteRenderer::Paint(Painter& painter) {
  Rect rect = LocalRect();
  // Mirrors about the object's origin: x from -1 to 3 becomes 1 to -3.
  if (flipX) rect = {{-rect.min.x, rect.min.y}, {-rect.max.x, rect.max.y}};
  painter.AddSprite(sprite, rect, {color, BottomColor()}, sortingOrder, 1 / Screen::kUnitsPerWorldUnit);
}

}  // namespace Boltrix3D
