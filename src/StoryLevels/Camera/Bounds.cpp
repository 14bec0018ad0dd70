/*
 * Measures objects as upright rectangles in the world, each grown point by point through Include.
 * UnionOf applies whichever measure it is given to a whole tree.
 */
#include "StoryLevels/Camera/Bounds.h"

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Boltrix3D {

namespace {

// The first point becomes a rectangle of no size, so the world's origin is not drawn in by
// accident.
void Include(std::optional<Rect>& bounds, Vec2 point) { bounds = bounds.value_or(Rect{point, point}).Including(point); }

}  // namespace

std::optional<Rect> RendererBounds(const Object& object) {
  std::optional<Rect> bounds;
  // All four corners are needed: of a square turned by 45 degrees, two opposite ones can lie
  // straight above each other and give no width.
  if (const auto* sprite = object.Get<SpriteRenderer>())
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
      Include(bounds, object.ToWorld({sprite->LocalRect().At(corner), 0}));
  if (const auto* renderer = object.Get<MeshRenderer>())
    for (const Vec3 point : renderer->mesh.buffer->PointsOf(renderer->mesh.piece))
      Include(bounds, object.ToWorld(point));
  return bounds;
}

std::optional<Rect> ShownBounds(const Object& object) {
  const Component* renderer = object.Get<SpriteRenderer>();
  if (!renderer) renderer = object.Get<MeshRenderer>();
  return renderer && renderer->IsEnabled() ? RendererBounds(object) : std::nullopt;
}

std::optional<Rect> UnionOf(const Object& root, Measure measure) {
  std::optional<Rect> bounds;
  root.Visit(false, [&](const Object& object) {
    if (const std::optional<Rect> own = measure(object))
      for (const Vec2 corner : {own->min, own->max}) Include(bounds, corner);
  });
  return bounds;
}

}  // namespace Boltrix3D
