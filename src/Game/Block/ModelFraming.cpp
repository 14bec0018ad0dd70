#include "Game/Block/ModelFraming.h"

#include "Engine/Runtime/Screen.h"
#include "Engine/UI/HitArea.h"

namespace Boltrix3D {

namespace {

// What a finger reaches of a control, in the world.
Rect Footprint(const UIRect& control) {
  const Rect drawn = control.WorldRect();
  const HitArea* area = control.object().Get<HitArea>();
  const Vec2 margin = area ? area->margin * Vec2(control.object().Scale()) : Vec2(0);
  return {drawn.min - margin, drawn.max + margin};
}

float DistanceFrom(Vec2 point, const Rect& rect) {
  return glm::length(glm::max(glm::max(rect.min - point, point - rect.max), Vec2(0)));
}

}  // namespace

void ModelFraming::OnLateUpdate() {
  // The interface has been laid out for a new shape by now.
  if (Screen::Size() != fittedScreen_) Fit();
}

void ModelFraming::Fit() {
  Camera* camera = rotation ? rotation->ModelCamera() : nullptr;
  if (!camera || !stage || !interfaceCamera) return;
  fittedScreen_ = Screen::Size();

  const Rect area = stage->WorldRect();
  const Vec2 centre = area.Centre();
  float radius = glm::min(area.Size().x, area.Size().y) / 2;
  // A control that the scene has switched off, as the display ad is where the configuration leaves it out, takes no
  // room: the model would be drawn smaller for nothing.
  for (const Ref<UIRect>& control : controls)
    if (control && control->object().IsActiveSelf())
      radius = glm::min(radius, DistanceFrom(centre, Footprint(*control)));
  if (!(radius > 0)) return;
  reach_ = radius;

  // The model's radius, seen by the model's camera at its default size, spans `radius` of the interface's view; and
  // the camera's axis, which the model stands on and zooming closes in on, passes through the stage's centre.
  const Rect view = interfaceCamera->VisibleArea();
  camera->minAspect = 0;
  camera->viewScale = modelRadius * view.Size().y / (2 * rotation->midValue * radius);
  const Vec2 fraction = (centre - view.min) / view.Size();
  camera->lensShift = (1.0f - 2.0f * fraction) * Vec2(view.Size().x / view.Size().y, 1);
}

}  // namespace Boltrix3D
