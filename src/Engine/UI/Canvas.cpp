/*
 * Refits the canvas to the screen and its camera's view several times a frame, and maps points
 * between pixels and the world through the area found last.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Render/Painter.h"
#include "Engine/Runtime/Screen.h"

namespace Boltrix3D {

Vec3 Canvas::ScreenToWorld(Vec2 point) const { return {area_.At(point / Screen::Size()), object().Position().z}; }

Vec2 Canvas::WorldToScreen(Vec3 point) const { return (Vec2(point) - area_.min) / area_.Size() * Screen::Size(); }

void Canvas::OnAttach() {
  if (!rect_) rect_ = object().Add<UIRect>();
  Fit();
}

void Canvas::AdjustPaint(PaintState& state) const { state.canvas = this; }

void Canvas::Paint(Painter& painter) {
  painter.AddView({.area = area_, .nearZ = -View::kDepth / 2, .order = order, .canvas = this});
}

void Canvas::Fit() {
  const Vec2 zoom = Screen::Size() / Screen::kReferenceSize;
  // Dividing by the smaller zoom keeps both sides at or above the reference: a screen of 1080 by
  // 2400 has zooms 1 and 1.25, and gives 1080 by 2400 units.
  const Vec2 size = Screen::Size() / std::min(zoom.x, zoom.y);
  const Rect area = camera_ ? camera_->VisibleArea() : Rect::Around(Vec2(0), size / Screen::kUnitsPerWorldUnit);
  if (std::exchange(area_, area) == area) return;
  rect_->SetSize(size);
  object().SetPosition({area.Centre(), 0});
  object().SetLocalScale(area.Size().y / size.y);
}

}  // namespace Boltrix3D
