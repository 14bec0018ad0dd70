/*
 * Fits the sprite into the rectangle, then cuts it to the share that is filled.
 */
#include "Engine/UI/Image.h"

#include "Engine/Render/Painter.h"

namespace Boltrix3D {

void Image::Paint(Painter& painter) {
  Rect area = rect_->LocalRect();
  if (sprite && !sprite.IsSliced() && !stretch) {
    const Vec2 zoom = area.Size() / sprite.size;
    // A sprite of 100 by 50 in a 200 by 200 area has zooms 2 and 4, and becomes 200 by 100,
    // centred.
    area = Rect::Around(area.Centre(), sprite.size * std::min(zoom.x, zoom.y));
  }

  Sprite shown = sprite;
  const Vec2 share = fillsUpwards ? Vec2(1, Clamp01(fillAmount)) : Vec2(Clamp01(fillAmount), 1);
  area.max = area.At(share);
  if (!shown.IsSliced()) shown.uv.max = shown.uv.At(share);
  painter.AddSprite(shown, area, {color, BottomColor()}, sortingOrder, borderScale);
}

}  // namespace Boltrix3D
