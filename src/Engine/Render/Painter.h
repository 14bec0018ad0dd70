#pragma once

#include "Engine/Render/PaintState.h"
#include "Engine/Render/Painting.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

struct Gradient {
  Color top, bottom;
};

// Walks the active objects, and those still leaving, and lets their components add what they show to a Painting.
class Painter {
 public:
  Painter();

  const Painting& PaintWorld();

  // The calls below are for Component::Paint, and speak of that component's object.
  void AddView(const View& view) { painting_.views.push_back(view); }
  void AddMesh(const Mesh& mesh, Shader shader, Color tint);
  // Stretches the sprite over a local rectangle. The borders of a sliced one are scaled by `borderScale`.
  void AddSprite(const Sprite& sprite, Rect rect, Gradient colors, int sortingOrder, float borderScale);

  // A full-screen pass: draws `mask` into its target, and lays that over the same area as one body of liquid.
  void AddLiquidPass(const View& mask, Color color, int sortingOrder);

  // Starts a shape; the quads that follow belong to it.
  void BeginShape(QuadStyle style, int sortingOrder);
  void AddQuad(Rect localRect, Rect uv, Gradient colors, float edge = 0);
  // A quad given in world space by its bottom left corner and its two sides.
  void AddWorldQuad(Vec3 corner, Vec3 across, Vec3 up, Rect uv, Gradient colors, float edge = 0);

 private:
  static bool IsShown(const Component& component, const PaintState& state);
  static bool IsLeaving(const Object& object);
  static bool CanLeave(const Object& object);
  void Visit(const Object& object, PaintState state);
  void VisitChildren(const Object& object, const PaintState& state);
  void VisitAfterimage(const Object& object, PaintState state);

  Painting painting_;
  const Object* object_ = nullptr;
  PaintState state_;
};

}  // namespace Boltrix3D
