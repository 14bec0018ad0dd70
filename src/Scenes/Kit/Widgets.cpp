/*
 * Assembles the basic interface pieces out of engine components. Group makes the child object with
 * its rectangle, and the other pieces add images, labels or button behaviour to that. The buttons
 * with a look share PaintedButton, which in turn rests on BareButton and MakePressable. Sizes of
 * icons and captions are worked out once, from the layout that is passed in, and do not follow
 * later changes.
 */
#include "Scenes/Kit/Widgets.h"

#include "Core/Text/LocalizedLabel.h"
#include "Core/UI/ButtonAnimation.h"
#include "Core/UI/SafeArea.h"
#include "Scenes/Kit/IconAndCaption.h"
#include "Scenes/Kit/SiblingCaptions.h"

namespace Boltrix3D::Kit {

namespace {

// A button's face lies above its lip and shadow.
constexpr float kFaceRise = 10;

Button& MakePressable(Object& object) {
  object.Add<ButtonAnimation>();
  // Widens the pressable area of small buttons to 96 units: a side of 80 gets 8 more at both ends,
  // a side of 96 or more gets none. It reads the size now, so the rectangle has to be in place
  // already.
  object.Require<HitArea>().margin =
      glm::max(Theme::kSmallestTouchTarget - object.Require<UIRect>().Size(), 0.0f) / 2.0f;
  return object.Require<Button>();
}

Button& PaintedButton(Object& parent, std::string name, const Layout& layout, std::string_view shape, Hue hue) {
  Button& button = BareButton(parent, std::move(name), layout);
  button.object().Add<Image>(Sprite::Named(Theme::InHue(shape, hue)));
  return button;
}

Object& CoinBarBody(Object& parent, const Layout& layout) {
  Object& bar = Group(parent, "CoinBar", layout);
  // Shifted by 14 and 28 narrower, so the bar starts 28 units in on the left and still ends flush
  // on the right. The coin hangs over the free end.
  Capsule(bar, Theme::kInk.WithAlpha(0.55f), {Anchor::kFill, {14, 0}, {-28, -26}});
  return bar;
}

}  // namespace

Words Entry(std::string key) {
  Words words(std::move(key));
  // A plain string converts to Words as literal text, and this flag is what makes it a key.
  words.isKey = true;
  return words;
}

Object& Screenful(std::string name, int order, Camera* camera) {
  return Object::Create(std::move(name)).Add<Canvas>(order, camera).object();
}

Object& Group(Object& parent, std::string name, const Layout& layout) {
  return parent.AddChild(std::move(name)).Add<UIRect>(layout).object();
}

Object& SafeGroup(Object& parent, std::string name) { return Group(parent, std::move(name)).Add<SafeArea>().object(); }

Image& Picture(Object& parent, std::string_view sprite, const Layout& layout, Color tint) {
  // The object is named after its sprite.
  auto& image = Group(parent, std::string(sprite), layout).Add<Image>(Sprite::Named(sprite));
  image.color = tint;
  return image;
}

Image& Wash(Object& parent, Color top, Color bottom, const Layout& layout) {
  auto& image = Group(parent, "Wash", layout).Add<Image>();
  image.color = top;
  image.bottomColor = bottom;
  return image;
}

Image& Capsule(Object& parent, Color color, const Layout& layout) {
  Image& image = Picture(parent, "ui/pill", layout, color);
  // Borders shrink until they fit, so oversized ones meet in the middle.
  image.borderScale = 100;
  return image;
}

Label& Text(Object& parent, const Words& words, const Layout& layout, const TextStyle& style) {
  auto& label = Group(parent, "Text", layout).Add<Label>();
  label.fontSize = style.size;
  label.color = style.color;
  label.bottomColor = style.bottomColor;
  label.outlineColor = style.outline;
  label.thinning = style.thinning;
  label.wrap = style.wrap;
  label.balance = style.balance;
  label.SetText(words.text);
  // Literals, such as the "0" of the coin bar, get no such component and stay until code changes
  // them.
  if (words.isKey) label.object().Add<LocalizedLabel>(words.text);
  return label;
}

Button& BareButton(Object& parent, std::string name, const Layout& layout) {
  return MakePressable(Group(parent, std::move(name), layout));
}

Button& IconButton(Object& parent, std::string name, const Layout& layout, Hue hue, std::string_view icon) {
  Button& button = PaintedButton(parent, std::move(name), layout, "ui/button", hue);
  // Needs a layout with a real size. In one that fills its parent, `size` holds negative insets
  // and the icon would come out wrong.
  const float side = std::min(layout.size.x, layout.size.y) * 0.6f;
  Picture(button.object(), icon, At(0, kFaceRise, side, side));
  return button;
}

Button& RoundButton(Object& parent, std::string name, const Layout& layout, Hue hue, std::string_view icon) {
  Button& button = PaintedButton(parent, std::move(name), layout, "ui/round", hue);
  const float side = layout.size.y * 0.52f;
  // Lifted by a twentieth of the height for the lip: a button of 116 has an icon of about 60,
  // raised by 5.8.
  Picture(button.object(), icon, At(0, layout.size.y * 0.05f, side, side));
  return button;
}

Button& PillButton(Object& parent, std::string name, const Layout& layout, Hue hue, std::string_view icon,
                   const Words& caption) {
  Button& button = PaintedButton(parent, std::move(name), layout, "ui/button", hue);
  // Without an icon this is 0, and the caption gets the whole face. A height of 156 gives an icon
  // of 78, a font size of about 61 and a caption narrowed by about 94.
  const float height = layout.size.y, iconSide = icon.empty() ? 0 : height * 0.5f;
  // Inset by 32 at the sides and, once raised, by 10 at the top and 30 at the bottom, where the
  // lip is.
  Object& face = Group(button.object(), "Face", {Anchor::kFill, {0, kFaceRise}, {-64, -40}});
  Label& label = Text(face, caption, {.size = {-iconSide * 1.2f, 0}},
                      Theme::kCaption.Sized(height * 0.39f).Outlined(Theme::InkOn(hue)));
  // The matcher sits on the parent, so pill buttons side by side end up with equally large
  // captions if their heights are equal.
  parent.GetOrAdd<SiblingCaptions>().Add(label);
  if (!icon.empty()) face.Add<IconAndCaption>(Picture(face, icon, At(0, 0, iconSide, iconSide)).rect(), label);
  return button;
}

Slider& ProgressBar(Object& parent, const Layout& layout) {
  Object& track = Picture(parent, "ui/bar-track", layout).object();
  auto& slider = track.Add<Slider>();
  // Without a layout of its own the fill takes the default one, inside the track.
  slider.fill = Picture(track, "ui/bar-fill");
  return slider;
}

// `root` has to stay the first member, because the other two are its children. The amount starts
// 100 units in, just past the coin, which ends at 98.
CoinBar::CoinBar(Object& parent, const Layout& layout)
    : root(CoinBarBody(parent, layout)),
      coin(Picture(root, "ui/coin", {Anchor::kLeft, {46, -2}, {104, 104}}).object()),
      amount(Text(root, "0", {Anchor::kFill, {40, 0}, {-120, -40}}, Theme::kCaption.Sized(48))) {}

Button& CoinBar::AddPlus(std::string name) const {
  // Takes the handler's name, since the bar itself becomes the button.
  root.name = std::move(name);
  // Together with the shift below, this moves the right inset from 20 to 71 and leaves the left
  // one at about 100. The plus reaches 72 units in from the right.
  amount.rect().SetSize({-170, -40});
  amount.rect().SetAnchoredPosition({14, 0});
  Object& plus = Picture(root, "ui/round-green", {Anchor::kRight, {-32, -3}, {80, 80}}).object();
  Picture(plus, "ui/icon-plus", At(0, 4, 46, 46));
  return MakePressable(root);
}

}  // namespace Boltrix3D::Kit
