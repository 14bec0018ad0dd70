/*
 * Places named child objects and pictures by canvas units, so that callers need not convert to
 * world units themselves. `Spot` makes the bare child, `Cutout` adds a sprite to one, and the
 * flipbook, strand and chain helpers are built on `Cutout` and inherit its handling of pivot, size
 * and turn. Colliders are added separately, to an object that exists already.
 */
#include "Scenes/Story/Cutouts.h"

#include <fmt/core.h>

#include "StoryLevels/Props/SpriteAnimation.h"

namespace Boltrix3D::Story {

Object& Spot(Object& parent, std::string name, Vec2 at) {
  return Kit::AddChildAt(parent, std::move(name), Kit::Units(at.x, at.y));
}

void Turn(Object& object, float degrees) { object.SetLocalRotation(TurnAbout(kForward, degrees)); }

SpriteRenderer& Cutout(Object& parent, std::string_view sprite, const Cut& cut) {
  Object& object = Spot(parent, std::string(sprite), cut.at);
  object.SetLocalScale({cut.scale, 1});
  Turn(object, cut.turn);
  auto& picture = object.Add<SpriteRenderer>(Sprite::Named(sprite));
  picture.sortingOrder = cut.order;
  if (cut.size) picture.size = InWorld(*cut.size);
  // `Cut` measures the pivot in the drawing's own units from its top left, while the renderer
  // wants fractions from the bottom left. In a drawing of 100 by 200, (50, 20) becomes (0.5, 0.9).
  // The drawing's size counts here, not `cut.size`.
  if (cut.pivot) picture.pivot = {cut.pivot->x / picture.sprite.size.x, 1 - cut.pivot->y / picture.sprite.size.y};
  return picture;
}

SpriteRenderer& Flipbook(Object& parent, std::string_view sprite, int frames, float rate, bool pingPong,
                         const Cut& cut) {
  SpriteRenderer& picture = Cutout(parent, fmt::format("{}-0", sprite), cut);
  auto& animation = picture.object().Add<SpriteAnimation>();
  for (int frame = 0; frame < frames; ++frame)
    animation.frames.push_back(Sprite::Named(fmt::format("{}-{}", sprite, frame)));
  animation.frameRate = rate;
  animation.pingPong = pingPong;
  return picture;
}

SpriteRenderer& Strand(Object& parent, std::string_view sprite, Vec2 from, Vec2 to, int order) {
  const Vec2 drawn = Sprite::Named(sprite).size, span = to - from;
  const bool upright = drawn.y > drawn.x;
  const float length = glm::length(span), heading = glm::degrees(glm::atan(span.y, span.x));
  // A tall drawing hangs from the middle of its top edge, so a heading of -90, straight down,
  // needs no turn; hence the 90 added. A wide one starts at the middle of its left edge and takes
  // the heading as it is.
  return Cutout(parent, sprite,
                {.at = from,
                 .order = order,
                 .pivot = upright ? Vec2(drawn.x / 2, 0) : Vec2(0, drawn.y / 2),
                 .size = upright ? Vec2(drawn.x * 0.7f, length) : Vec2(length, drawn.y),
                 .turn = upright ? heading + 90 : heading});
}

void ChainLinks(Object& parent, float length, int order) {
  constexpr Vec2 kDrawn{40, 480};
  // One picture for each 480 units and a shorter one for the rest: a length of 1000 gives 480, 480
  // and 40. A length of 0 draws nothing.
  for (float top = 0; top < length; top += kDrawn.y) {
    const float shown = std::min(length - top, kDrawn.y);
    Sprite& links =
        Cutout(parent, "story/chain", {.at = {0, -top - shown / 2}, .order = order, .size = Vec2(kDrawn.x, shown)})
            .sprite;
    // The last piece is cropped instead of squashed. With 40 units shown, the lower bound rises to
    // 1 - 40 / 480, about 0.92, which leaves the top of the drawing and joins on to the piece
    // above.
    links.uv.min = links.uv.At({0, 1 - shown / kDrawn.y});
  }
}

Collider2D& AddCollider(Object& object, Shape2D shape, Layer layer, LayerMask meets) {
  object.layer = layer;
  auto& collider = object.Add<Collider2D>(std::move(shape));
  collider.meets = meets;
  return collider;
}

}  // namespace Boltrix3D::Story
