/*
 * Widens an orthographic camera a little each frame until an object fits with a margin. FitCamera
 * measures the object once, so movement during the fit is not followed. It only enlarges: a camera
 * that is already wide enough keeps its size. The overlay camera follows in a single step at the
 * end.
 */
#include "Game/Authoring/GameHandler.h"

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Runtime/Time.h"
#include "Platform/Log.h"

namespace Boltrix3D {

namespace {

// As a camera sees it, which is along z.
Rect BoundsOf(const Object& object) {
  const MeshRenderer* renderer = object.Get<MeshRenderer>();
  if (!renderer) {
    Log::Warning("{} has no renderer; a box of size 2 is framed instead.", object.name);
    return Rect::Around(object.Position(), Vec2(2));
  }
  const std::vector<Vec3> points = renderer->mesh.buffer->PointsOf(renderer->mesh.piece);
  Rect bounds = Rect::Around(object.ToWorld(points.at(0)), Vec2(0));
  for (const Vec3 point : points) bounds = bounds.Including(object.ToWorld(point));
  return bounds;
}

bool ShowsAllOf(const Camera& camera, const Rect& bounds) {
  const Rect view = camera.VisibleArea();
  return view.Contains(bounds.min) && view.Contains(bounds.max);
}

}  // namespace

Routine GameHandler::FitCamera() {
  if (!mainObject || !middleObjCamera) {
    Log::Warning("Missing game object or camera reference.");
    co_return;
  }
  co_await Wait::NextFrame();

  const Rect bounds = BoundsOf(*mainObject);
  const Vec2 view = middleObjCamera->VisibleArea().Size();
  // The size is half the view's height, so the width is first turned into a height: bounds of 4 by
  // 6 in a view half as wide as high give max(6, 8) / 2 = 4, and an offset of 2 makes 6.
  const float leastSize = std::max(bounds.Size().y, bounds.Size().x * view.y / view.x) / 2 + offset;
  // The first test covers an object away from the view's centre, for which leastSize alone may be
  // too small.
  while (!ShowsAllOf(*middleObjCamera, bounds) || middleObjCamera->orthographicSize < leastSize) {
    middleObjCamera->orthographicSize += sizeChangeSpeed * Time::Delta();
    co_await Wait::NextFrame();
  }
  if (overLayCamera) overLayCamera->orthographicSize = middleObjCamera->orthographicSize;
}

}  // namespace Boltrix3D
