#pragma once

#include <optional>

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// Something flat: a sprite, an image or a text. On a canvas, graphics are drawn in the order of the tree. Elsewhere
// the cameras draw them by sorting order, then from far to near, and meshes in front hide them.
class Graphic : public Component {
 public:
  Color color;
  std::optional<Color> bottomColor;  // makes `color` the top of a gradient; the alpha of `color` applies to both
  int sortingOrder = 0;

 protected:
  Color BottomColor() const { return bottomColor ? bottomColor->WithAlpha(bottomColor->a * color.a) : color; }
};

}  // namespace Boltrix3D
