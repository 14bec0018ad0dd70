#pragma once

#include "Core/Enums.h"
#include "Engine/UI/TextInput.h"
#include "Menu/UI/RewardRow.h"
#include "Scenes/Kit/Widgets.h"

// The widgets that only the menu has.

namespace Boltrix3D::Kit {

inline constexpr float kTabBarHeight = 190;
inline constexpr TextStyle kInkText{.size = 46, .color = Theme::kInk};

// A full-screen page that shows nothing beyond its own edges, so that two can slide side by side.
Object& SlidingPage(Object& parent, std::string name);

// A sliding page with a title on a pegboard wall.
struct WallPage {
  WallPage(Object& parent, std::string name, const Words& title, Hue hue, Color top, Color bottom);

  Object& root;
  Object& wall;  // for decoration behind the title
  Object& body;  // between the title and the tab bar
};

// A row whose centre is at that share of its parent's height, so that rows spread out on a tall screen.
constexpr Layout AtHeight(float share, float width, float height) {
  return {Anchors::At(0.5f, share), {0, 0}, {width, height}};
}

// A picture that bobs and tilts a little. The object returned holds it, and is free to be moved or scaled.
Object& LivelyPicture(Object& parent, std::string_view sprite, const Layout& layout, float phase = 0);

// An entry and a number, like "Day 3".
Label& NumberedText(Object& parent, std::string key, int number, const Layout& layout, const TextStyle& style);

// The line under a pop-up's title.
Label& Blurb(Object& card, std::string key);
// One that bids the player come back tomorrow while `isDoneForToday`.
void DailyBlurb(Object& card, std::string key, std::function<bool()> isDoneForToday);

// An icon with its amount across its foot. The label is the image's only child.
Image& RewardIcon(Object& parent, std::string_view sprite, const Layout& layout, const std::string& amount);
// Shows such icons, of that size.
RewardRow& RewardIcons(Object& parent, const Layout& layout, float side);
std::string_view SpriteOfHint(HintType type);

TextInput& TextField(Object& parent, std::string name, const Layout& layout, const Words& placeholder, float fontSize);

}  // namespace Boltrix3D::Kit
