#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Object.h"

namespace Boltrix3D {

// Which part of its parent a rectangle hangs on, in fractions from the bottom left. Where `min` and `max` differ the
// rectangle stretches with the parent.
struct Anchors {
  Vec2 min{0.5f}, max{0.5f};

  static constexpr Anchors At(float x, float y) { return {{x, y}, {x, y}}; }
  bool operator==(const Anchors&) const = default;
};

namespace Anchor {
inline constexpr Anchors kTopLeft = Anchors::At(0, 1), kTop = Anchors::At(0.5f, 1), kTopRight = Anchors::At(1, 1);
inline constexpr Anchors kLeft = Anchors::At(0, 0.5f), kCentre = Anchors::At(0.5f, 0.5f), kRight = Anchors::At(1, 0.5f);
inline constexpr Anchors kBottom = Anchors::At(0.5f, 0), kBottomRight = Anchors::At(1, 0);
inline constexpr Anchors kTopEdge{{0, 1}, {1, 1}}, kBottomEdge{{0, 0}, {1, 0}}, kFill{{0, 0}, {1, 1}};
}  // namespace Anchor

// Where a rectangle sits in its parent, in canvas units; by default it fills it.
struct Layout {
  Anchors anchors = Anchor::kFill;
  Vec2 position{0};  // of the pivot, from the anchors; y is up
  Vec2 size{0};      // added to the span of the anchors
  Vec2 pivot{0.5f};  // the point of the rectangle that is the object's origin
};

// Gives an object a rectangle that follows its parent's. Moving the object moves the rectangle, and the other way
// round.
class UIRect : public Component {
 public:
  explicit UIRect(const Layout& layout = {}) : layout_(layout) {}

  Vec2 Size() const { return size_; }
  Rect LocalRect() const { return {-layout_.pivot * size_, (1.0f - layout_.pivot) * size_}; }
  // Its bounds in the world.
  Rect WorldRect() const;
  Vec3 WorldCentre() const { return object().ToWorld({LocalRect().Centre(), 0}); }

  Vec2 AnchoredPosition() const { return Vec2(object().LocalPosition()) - anchorPoint_; }
  void SetAnchoredPosition(Vec2 position);
  Anchors GetAnchors() const { return layout_.anchors; }
  void SetAnchors(Anchors anchors);
  // What is added to the span of the anchors.
  void SetSize(Vec2 size);

 private:
  void OnAttach() override;
  // Follows a change of the parent or the layout, keeping the anchored position.
  void Arrange();

  Layout layout_;
  Vec2 size_{0};
  Vec2 anchorPoint_{0};  // in the parent's space
  bool placed_ = false;
};

}  // namespace Boltrix3D
