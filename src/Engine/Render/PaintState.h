#pragma once

#include <optional>

#include "Engine/Math/Rect.h"

namespace Boltrix3D {

class Component;

// What an object's look inherits from the objects above it.
struct PaintState {
  const Component* canvas = nullptr;
  float alpha = 1;
  std::optional<Rect> clip;       // in world space
  std::optional<int> groupOrder;  // stands in for the sorting order of every graphic
  bool afterimage = false;        // switched off, and drawn only while it leaves
};

}  // namespace Boltrix3D
