/*
 * Paints the menu's landscape from separate drawings, placed from back to front. Some stand still,
 * and the plants, windmill sails and balloon move through Sway. The order of the calls is the
 * depth of the picture, so a drawing added later covers those before it.
 */
#include "Scenes/Menu/Landscape.h"

#include "Core/UI/Sway.h"
#include "Scenes/Kit/Sky.h"
#include "Scenes/Kit/Widgets.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

// Stands a drawing on the ground at `foot`, measured from the middle of the page's bottom edge.
Object& Stand(Object& page, std::string_view sprite, Vec2 foot, Vec2 size) {
  // The pivot is the middle of the drawing's lower edge, so a taller size grows upward and a tilt
  // turns about the foot.
  return Picture(page, sprite, {Anchor::kBottom, foot, size, {0.5f, 0}}).object();
}

void Plant(Object& page, std::string_view sprite, Vec2 foot, Vec2 size) {
  // Taller plants tilt less, so that their tops swing about equally far: 300 / 144 is about 2.1
  // for the small pine and 300 / 288 about 1.04 for the tallest. The phase follows the place
  // across the page, so neighbours do not sway as one.
  Stand(page, sprite, foot, size).Add<Sway>(Sway::Motion{.tilt = 300 / size.y, .seconds = 4, .phase = foot.x / 700});
}

void Windmill(Object& page, Vec2 foot) {
  Object& mill = Stand(page, "menu/windmill", foot, {176, 272});
  Picture(mill, "menu/windmill-sails", FromTop(0, 67, 256, 256)).object().Add<Sway>(Sway::Motion{.spin = -24});
}

}  // namespace

void BuildLandscape(Object& page, Vec2 balloon) {
  Sky(page);
  Picture(page, "menu/balloon", {Anchors::At(balloon.x, balloon.y), {0, 0}, {120, 170}})
      .object()
      .Add<Sway>(Sway::Motion{.travel = {10, 30}, .tilt = 3, .seconds = 9});
  Stand(page, "menu/hills-far", {0, 380}, {1444, 762});
  Plant(page, "menu/tree-pine", {230, 690}, {90, 144});
  Plant(page, "menu/tree-round", {620, 640}, {170, 226});
  Plant(page, "menu/tree-pine", {-630, 600}, {170, 272});
  Windmill(page, {385, 560});
  Stand(page, "menu/hills-near", {0, -70}, {1444, 722});
  Stand(page, "menu/workshop", {-345, 500}, {300, 273});
  Stand(page, "menu/bush", {-205, 500}, {130, 76});
  Plant(page, "menu/tree-round", {470, 330}, {190, 254});
  Plant(page, "menu/tree-pine", {650, 290}, {180, 288});
  Stand(page, "menu/bush", {-620, 330}, {220, 128});
  Plant(page, "menu/flowers", {-440, 260}, {140, 114});
  Plant(page, "menu/flowers", {380, 225}, {110, 90});
}

}  // namespace Boltrix3D
