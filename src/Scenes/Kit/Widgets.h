#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Scenes/Kit/Theme.h"

// The pieces that every screen is built from. Each adds a child to `parent`.

namespace Boltrix3D::Kit {

// Shorthand for a rectangle about the parent's centre.
constexpr Layout At(float x, float y, float width, float height) { return {Anchor::kCentre, {x, y}, {width, height}}; }
// The same, `down` below the middle of the parent's top edge, or `up` above that of its bottom edge.
constexpr Layout FromTop(float x, float down, float width, float height) {
  return {Anchor::kTop, {x, -down}, {width, height}};
}
constexpr Layout FromBottom(float x, float up, float width, float height) {
  return {Anchor::kBottom, {x, up}, {width, height}};
}

// What a label says: a text as it stands, or an entry of the string table.
struct Words {
  std::string text;
  bool isKey = false;

  Words() = default;
  Words(const char* literal) : text(literal) {}
  Words(std::string literal) : text(std::move(literal)) {}
};

// Follows the player's language.
Words Entry(std::string key);

// A canvas at the top of the scene.
Object& Screenful(std::string name, int order, Camera* camera = nullptr);
Object& Group(Object& parent, std::string name, const Layout& layout = {});
// Fills as much of its parent, which is the whole screen, as notches and rounded corners leave free.
Object& SafeGroup(Object& parent, std::string name);
Image& Picture(Object& parent, std::string_view sprite, const Layout& layout = {}, Color tint = kWhite);
Image& Wash(Object& parent, Color top, Color bottom, const Layout& layout = {});
// A tinted rectangle whose short sides are half circles.
Image& Capsule(Object& parent, Color color, const Layout& layout = {});
Label& Text(Object& parent, const Words& words, const Layout& layout, const TextStyle& style = Theme::kCaption);

// Buttons are named after their click handlers, which is how scripts find them.

// No look of its own, only the feel.
Button& BareButton(Object& parent, std::string name, const Layout& layout);
Button& IconButton(Object& parent, std::string name, const Layout& layout, Hue hue, std::string_view icon);
Button& RoundButton(Object& parent, std::string name, const Layout& layout, Hue hue, std::string_view icon);
// An icon and a caption side by side; `icon` may be empty. The caption is the button's only Label.
Button& PillButton(Object& parent, std::string name, const Layout& layout, Hue hue, std::string_view icon,
                   const Words& caption);

Slider& ProgressBar(Object& parent, const Layout& layout);

struct CoinBar {
  CoinBar(Object& parent, const Layout& layout = {Anchor::kTopRight, {-170, -84}, {290, 100}});

  Object& root;
  Object& coin;  // where flying coins land
  Label& amount;

  // Makes the whole bar a button, with a plus at its end.
  Button& AddPlus(std::string name) const;
};

}  // namespace Boltrix3D::Kit
