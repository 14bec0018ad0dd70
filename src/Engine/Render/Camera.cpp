/*
 * Keeps a list of the running cameras and converts between screen, viewport and world. The
 * conversions go through VisibleArea, so zoom, shift and the screen's shape are dealt with there
 * alone.
 */
#include "Engine/Render/Camera.h"

#include <algorithm>

#include "Engine/Render/Painter.h"
#include "Engine/Runtime/Screen.h"

namespace Boltrix3D {

namespace {

std::vector<Camera*> running;

}  // namespace

Camera* Camera::Main() {
  const auto found = std::ranges::find_if(running, [](Camera* camera) { return camera->object().tag == kMainTag; });
  return found == running.end() ? nullptr : *found;
}

std::span<Camera* const> Camera::All() {
  // Sorts the shared list in place. The span it returns holds only until a camera is enabled or
  // disabled.
  std::ranges::sort(running, std::greater(), &Camera::order);
  return running;
}

Rect Camera::VisibleArea() const {
  const float aspect = Screen::Width() / Screen::Height();
  // With a size of 5, a minAspect of 1.6 and a screen of aspect 0.8, the height doubles from 10 to
  // 20 and the width stays at 16. A minAspect of 0 changes nothing.
  const float size = orthographicSize * viewScale, height = 2 * size * std::max(1.0f, minAspect / aspect);
  return Rect::Around(Vec2(object().Position()) + lensShift * size, {height * aspect, height});
}

Vec3 Camera::ViewportToWorld(Vec2 point, float depth) const {
  return {VisibleArea().At(point), object().Position().z + depth};
}

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const { return ViewportToWorld(point / Screen::Size(), depth); }

Vec2 Camera::WorldToViewport(Vec3 point) const {
  const Rect area = VisibleArea();
  return (Vec2(point) - area.min) / area.Size();
}

Vec2 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Screen::Size(); }

void Camera::OnEnable() { running.push_back(this); }

void Camera::OnDisable() { std::erase(running, this); }

void Camera::Paint(Painter& painter) { painter.AddView({VisibleArea(), object().Position().z, order, layers}); }

}  // namespace Boltrix3D
