#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Runtime/Subsystem.h"
#include "Platform/Window.h"

namespace Boltrix3D {

// The part of the window that shows the game, in pixels from its bottom left.
class Screen : public Subsystem<Screen> {
 public:
  // Everything is laid out for this size, and one world unit is this many of its units.
  static constexpr Vec2 kReferenceSize{1080, 1920};
  static constexpr float kUnitsPerWorldUnit = 192;

  static Vec2 Size() { return Get().area_.Size(); }
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  // What notches and rounded corners leave free; on the desktop, everything.
  static Rect SafeArea() { return {Vec2(0), Size()}; }

  static PixelSize WindowSize() { return Get().window_; }
  static Rect AreaInWindow() { return Get().area_; }
  // Window points start at the top left.
  static Vec2 FromWindow(Vec2 point);
  static Vec2 ToWindow(Vec2 point);

  void Resize(PixelSize window);

 private:
  PixelSize window_;
  Rect area_;
};

}  // namespace Boltrix3D
