#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "Engine/Math/Rect.h"

namespace Boltrix3D {

class Texture;
struct Bitmap;

// A picture, or a region of an atlas page. An empty sprite tests false.
struct Sprite {
  std::shared_ptr<const Texture> texture;
  Rect uv{{0, 1}, {1, 0}};  // texture coordinates of the bottom left and top right corners
  Vec2 size{0};             // in canvas units
  Vec2 lowBorder{0};        // nine-slice borders: left and bottom
  Vec2 highBorder{0};       // right and top

  // "ui/coin" is assets/art/ui/coin.svg. Throws for an unknown name.
  static Sprite Named(std::string_view name);
  // A PNG, which is not read before the next drawing.
  static Sprite FromFile(std::filesystem::path file, Vec2 size);
  static Sprite FromBitmap(Bitmap bitmap);

  bool IsSliced() const { return lowBorder + highBorder != Vec2(0); }
  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;
};

}  // namespace Boltrix3D
