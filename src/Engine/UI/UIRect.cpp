/*
 * Works out a rectangle from its parent's and a Layout, and keeps the object's local position in
 * step. Attaching and changes of anchors or size lead to Arrange, which then repeats itself for
 * the children, as their rectangles depend on this one. A new anchored position does not, since it
 * leaves the size alone.
 */
#include "Engine/UI/UIRect.h"

namespace Boltrix3D {

Rect UIRect::WorldRect() const {
  const Rect local = LocalRect();
  const auto corner = [&](float x, float y) { return Vec2(object().ToWorld({local.At({x, y}), 0})); };
  return Rect{corner(0, 0), corner(0, 0)}.Including(corner(1, 0)).Including(corner(0, 1)).Including(corner(1, 1));
}

void UIRect::SetAnchoredPosition(Vec2 position) {
  object().SetLocalPosition({anchorPoint_ + position, object().LocalPosition().z});
}

void UIRect::SetAnchors(Anchors anchors) {
  layout_.anchors = anchors;
  Arrange();
}

void UIRect::SetSize(Vec2 size) {
  layout_.size = size;
  Arrange();
}

void UIRect::OnAttach() {
  const Vec3 position = object().LocalPosition();
  Arrange();
  // Under a new parent the object stays where SetParent put it.
  if (std::exchange(placed_, true)) return object().SetLocalPosition(position);
  SetAnchoredPosition(layout_.position);
}

void UIRect::Arrange() {
  const UIRect* parent = object().Parent() ? object().Parent()->Get<UIRect>() : nullptr;
  const Rect parentRect = parent ? parent->LocalRect() : Rect();
  const Rect span{parentRect.At(layout_.anchors.min), parentRect.At(layout_.anchors.max)};

  // Must be read before anchorPoint_ changes, because it is derived from that and the local
  // position.
  const Vec2 position = AnchoredPosition();
  anchorPoint_ = span.At(layout_.pivot);
  // With fill anchors in a parent 100 wide, a size of -20 gives 80.
  size_ = span.Size() + layout_.size;
  SetAnchoredPosition(position);
  for (const auto& child : object().Children())
    if (auto* rect = child->Get<UIRect>()) rect->Arrange();
}

}  // namespace Boltrix3D
