#include "Scenes/Kit/BoardPieces.h"

#include <fmt/core.h>

#include "Scenes/Kit/Theme.h"

namespace Boltrix3D::Kit {

Object& AddChildAt(Object& parent, std::string name, Vec3 position) {
  Object& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(position);
  return child;
}

std::array<Sprite, kColorCount> InEveryColor(std::string_view sprite) {
  std::array<Sprite, kColorCount> sprites;
  for (int color = 0; color < kColorCount; ++color)
    sprites[color] = Sprite::Named(fmt::format("{}-{}", sprite, kColorNames[color]));
  return sprites;
}

SpriteRenderer& AddTray(Object& parent, Vec3 position) {
  Object& tray = AddChildAt(parent, "Tray", position + 0.1f * kForward);
  // The capsule's borders are made for a small one; scaled up, they meet in the middle of this.
  tray.SetLocalScale(2);
  auto& picture = tray.Add<SpriteRenderer>(Sprite::Named("ui/pill"));
  picture.color = Theme::kShade;
  return picture;
}

}  // namespace Boltrix3D::Kit
