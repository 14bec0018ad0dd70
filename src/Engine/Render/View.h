#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Layer.h"

namespace Boltrix3D {

class Component;
class RenderTexture;

// What a camera or a canvas puts on the screen: a rectangle of the world, seen along z.
struct View {
  static constexpr float kDepth = 40;

  Rect area;
  float nearZ = 0;
  int order = 0;  // a later view covers an earlier one
  LayerMask layers = 0;
  const Component* canvas = nullptr;  // if set, the view shows that canvas's objects instead of layers
  RenderTexture* target = nullptr;    // if set, it is drawn there, before anything is drawn on the screen
};

}  // namespace Boltrix3D
