/*
 * Keeps a list of the enabled areas and finds the one that a screen point falls on. At skips those
 * that do not contain the point, then lets the higher canvas order win. Between equal orders the
 * place in the object tree decides: a child comes after its parent, and a later sibling after an
 * earlier one.
 */
#include "Engine/UI/HitArea.h"

#include "Engine/UI/ClipRect.h"

namespace Boltrix3D {

namespace {

std::vector<HitArea*> running;

int DepthOf(const Object* object) { return object ? 1 + DepthOf(object->Parent()) : 0; }

// For two objects of one canvas.
bool IsDrawnAfter(const Object* object, const Object* other) {
  // Climbs from the deeper object until both are level, then from both until they share a parent.
  // If the climb meets the other object itself, the deeper one is the later.
  if (DepthOf(object) > DepthOf(other)) return object->Parent() == other || IsDrawnAfter(object->Parent(), other);
  if (DepthOf(object) < DepthOf(other)) return other->Parent() != object && IsDrawnAfter(object, other->Parent());
  if (object->Parent() != other->Parent()) return IsDrawnAfter(object->Parent(), other->Parent());
  if (!object->Parent()) return false;
  // Whichever is met first among the children is drawn first.
  for (const auto& sibling : object->Parent()->Children())
    if (sibling.get() == object || sibling.get() == other) return sibling.get() == other;
  return false;
}

}  // namespace

HitArea* HitArea::At(Vec2 screenPoint) {
  HitArea* top = nullptr;
  int topOrder = 0;
  for (HitArea* area : running) {
    const Canvas* canvas = area->object().GetInParents<Canvas>();
    if (!canvas || !area->Contains(screenPoint, *canvas)) continue;
    if (top && (canvas->order == topOrder ? !IsDrawnAfter(&area->object(), &top->object()) : canvas->order < topOrder))
      continue;
    top = area;
    topOrder = canvas->order;
  }
  return top;
}

bool HitArea::BelongsToPopup() const {
  for (const Object* above = &object(); above; above = above->Parent())
    if (const HitArea* area = above->Get<HitArea>(); area && area->modal) return true;
  return false;
}

void HitArea::OnEnable() { running.push_back(this); }

void HitArea::OnDisable() { std::erase(running, this); }

bool HitArea::Contains(Vec2 screenPoint, const Canvas& canvas) const {
  if (modal) return true;
  const Vec3 point = canvas.ScreenToWorld(screenPoint);
  const Rect rect = object().Require<UIRect>().LocalRect();
  if (!Rect{rect.min - margin, rect.max + margin}.Contains(object().ToLocal(point))) return false;
  // Scaled to nothing, it cannot be pressed; a modal area has returned by now, and so still
  // blocks.
  if (object().Scale().x * object().Scale().y == 0) return false;
  for (const Object* above = &object(); above; above = above->Parent())
    if (const ClipRect* clip = above->Get<ClipRect>(); clip && !clip->WorldRect().Contains(point)) return false;
  return true;
}

}  // namespace Boltrix3D
