/*
 * Paints a vertical gradient and lets three translucent clouds sway sideways over it.
 */
#include "Scenes/Kit/Sky.h"

#include "Core/UI/Sway.h"
#include "Scenes/Kit/Widgets.h"

namespace Boltrix3D::Kit {

void Sky(Object& parent) {
  struct Cloud {
    const char* sprite;
    Vec2 place;  // in fractions of the sky
    float width, alpha;
  };
  constexpr Cloud kClouds[] = {{"game/cloud-1", {0.1f, 0.6f}, 380, 0.5f},
                               {"game/cloud-2", {0.93f, 0.65f}, 300, 0.4f},
                               {"game/cloud-2", {0.04f, 0.22f}, 340, 0.55f}};

  Wash(parent, Theme::kSkyTop, Theme::kSkyBottom);
  // Wider clouds take longer over the same travel: 380 units give about 32 seconds, 300 give 25.
  // The height doubles as the phase, which keeps the clouds out of step.
  for (const auto& [sprite, place, width, alpha] : kClouds)
    Picture(parent, sprite, {Anchors::At(place.x, place.y), {0, 0}, {width, width}}, kWhite.WithAlpha(alpha))
        .object()
        .Add<Sway>(Sway::Motion{.travel = {50, 0}, .seconds = width / 12, .phase = place.y});
}

}  // namespace Boltrix3D::Kit
