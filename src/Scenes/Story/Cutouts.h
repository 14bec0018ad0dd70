#pragma once

#include <initializer_list>

#include "Engine/Physics2D/Collider2D.h"
#include "Scenes/Kit/BoardPieces.h"

// The pieces that story levels are made of. Points and sizes are canvas units from the parent, with y up.

namespace Boltrix3D::Story {

// From the back to the front. Screws are meshes, and cover all of these but effects.
namespace Order {
enum : int {
  kBackdrop = -20,
  kRigging,
  kBehindPlanks,
  kLoosePlank,
  kPlank,
  kChain,
  kStone,
  kCharacter,
  kHazard,
  kPool,
  kEffect = 10,
  kBoard,
  kLiquid,
  kOverLiquid  // what must stay readable where the liquid runs
};
}

inline constexpr float kFloor = -740, kBackdropTop = 960;  // of every backdrop

constexpr float InWorld(float units) { return units / Screen::kUnitsPerWorldUnit; }
constexpr Vec2 InWorld(Vec2 units) { return {InWorld(units.x), InWorld(units.y)}; }

Object& Spot(Object& parent, std::string name, Vec2 at = Vec2(0));
void Turn(Object& object, float degrees);

struct Cut {
  Vec2 at{0};
  int order = 0;
  std::optional<Vec2> pivot;  // the point of the drawing, from its top left, that lies at `at`; else its centre
  std::optional<Vec2> size;
  Vec2 scale{1};  // negative to mirror
  float turn = 0;
};
SpriteRenderer& Cutout(Object& parent, std::string_view sprite, const Cut& cut = {});
// A cutout that plays the drawings `sprite`-0, `sprite`-1 and so on.
SpriteRenderer& Flipbook(Object& parent, std::string_view sprite, int frames, float rate, bool pingPong,
                         const Cut& cut);

// A rope or a rod between two fixed points.
SpriteRenderer& Strand(Object& parent, std::string_view sprite, Vec2 from, Vec2 to, int order);
// A chain that hangs down from `parent`.
void ChainLinks(Object& parent, float length, int order);

// Puts the object on a layer and gives it a collider that meets only the layers in `meets`.
Collider2D& AddCollider(Object& object, Shape2D shape, Layer layer, LayerMask meets);
inline Shape2D BoxOf(Vec2 size, Vec2 centre = Vec2(0)) { return Shape2D::Box(InWorld(size), InWorld(centre)); }

}  // namespace Boltrix3D::Story
