#include "Engine/Runtime/Screen.h"

#include <algorithm>

namespace Boltrix3D {

Vec2 Screen::FromWindow(Vec2 point) { return {point.x - Get().area_.min.x, Height() - point.y}; }

Vec2 Screen::ToWindow(Vec2 point) { return {point.x + Get().area_.min.x, Height() - point.y}; }

void Screen::Resize(PixelSize window) {
  window_ = {std::max(window.width, 2), std::max(window.height, 2)};
  // A window wider than 3:4 shows the game centred between two bars.
  const int width = std::min(window_.width, window_.height * 3 / 4), bar = (window_.width - width) / 2;
  area_ = {Vec2(bar, 0), Vec2(bar + width, window_.height)};
}

}  // namespace Boltrix3D
