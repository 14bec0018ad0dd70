/*
 * Builds sprites from an atlas lookup, a PNG file or a bitmap, the latter two with a texture of
 * their own.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Assets/Atlases.h"
#include "Engine/Render/Texture.h"

namespace Boltrix3D {

Sprite Sprite::Named(std::string_view name) { return Atlases::Get().Find(name); }

Sprite Sprite::FromFile(std::filesystem::path file, Vec2 size) {
  return {.texture = std::make_shared<Texture>(std::move(file), false), .size = size};
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
  // Taken before the bitmap is moved away.
  const Vec2 size(bitmap.width, bitmap.height);
  return {.texture = std::make_shared<Texture>(std::move(bitmap)), .size = size};
}

}  // namespace Boltrix3D
