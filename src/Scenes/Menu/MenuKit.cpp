/*
 * Holds the building blocks that the menu's pages and pop-ups share: page frames, swaying
 * pictures, numbered and daily texts, reward icons and the text field. Each builder adds its
 * objects under the given parent and returns the part a caller needs to place, fill or wire. Texts
 * that change with the day are kept up to date by components on the card, not by the caller.
 */
#include "Scenes/Menu/MenuKit.h"

#include "Core/Text/LocalizedLabel.h"
#include "Core/UI/Sway.h"
#include "Engine/UI/ClipRect.h"
#include "Scenes/Kit/Popup.h"
#include "Scenes/Menu/LayoutAids.h"

namespace Boltrix3D::Kit {

namespace {

Object& Pegboard(Object& page, Color top, Color bottom) {
  Picture(page, "menu/pegboard", {Anchor::kTop, {0, 0}, {1444, 2527}, {0.5f, 1}}, top).bottomColor = bottom;
  return Group(page, "Wall");
}

Object& PageBody(Object& page, const Words& title, Hue hue) {
  constexpr float kTop = 340;
  Object& safe = SafeGroup(page, "Safe");
  TitleRibbon(Group(safe, "Title", FromTop(0, 250, 0, 0)), title, 680, hue);
  // The body fills the safe area but for 340 at the top and 190 at the bottom. It is thus 530
  // shorter than its parent, and its centre moves down by 75 to even out the two margins.
  return Group(safe, "Body", {Anchor::kFill, {0, (kTabBarHeight - kTop) / 2}, {0, -kTabBarHeight - kTop}});
}

// All measures follow the icon's side. At 140 the label is 58.8 high, in type of 50.4, and sits
// 5.6 above the foot.
void DressAsReward(Object& icon, float side, const std::string& amount) {
  Text(icon, amount, FromBottom(0, side * 0.04f, side, side * 0.42f), Theme::kCaption.Sized(side * 0.36f));
}

}  // namespace

Object& SlidingPage(Object& parent, std::string name) {
  return Group(parent, std::move(name)).Add<ClipRect>().object();
}

// The members are set in the order of their declaration, and the wall and the body are both built
// on the root, so the root has to stay first. The body follows the wall so that the title lies
// over the pegboard.
WallPage::WallPage(Object& parent, std::string name, const Words& title, Hue hue, Color top, Color bottom)
    : root(SlidingPage(parent, std::move(name))), wall(Pegboard(root, top, bottom)), body(PageBody(root, title, hue)) {
  root.SetActive(false);
}

Object& LivelyPicture(Object& parent, std::string_view sprite, const Layout& layout, float phase) {
  Object& holder = Group(parent, "Lively", layout);
  // The sway goes on the inner picture, which leaves the holder's own place and scale to the
  // caller. The travel is 1.2% of the height, so 1.8 for a picture 150 high.
  Picture(holder, sprite)
      .object()
      .Add<Sway>(Sway::Motion{.travel = {0, layout.size.y * 0.012f}, .tilt = 2.5f, .seconds = 2.6f, .phase = phase});
  return holder;
}

Label& NumberedText(Object& parent, std::string key, int number, const Layout& layout, const TextStyle& style) {
  Label& label = Text(parent, "", layout, style);
  label.object().Add<LocalizedLabel>(std::move(key), " " + std::to_string(number));
  return label;
}

Label& Blurb(Object& card, std::string key) {
  return Text(card, Entry(std::move(key)), FromTop(0, 160, 860, 90), Theme::kBody.Sized(40));
}

// Both lines occupy the same place. Only the farewell asks the condition, and the other line goes
// by whether the farewell is on, so the two cannot answer it differently.
void DailyBlurb(Object& card, std::string key, std::function<bool()> isDoneForToday) {
  Object& farewell = Blurb(card, "Rewards_tomorrow").object();
  card.Add<ShownWhile>(farewell, std::move(isDoneForToday));
  card.Add<ShownUnless>(Blurb(card, std::move(key)).object(), farewell);
}

Image& RewardIcon(Object& parent, std::string_view sprite, const Layout& layout, const std::string& amount) {
  Image& icon = Picture(parent, sprite, layout);
  DressAsReward(icon.object(), layout.size.y, amount);
  return icon;
}

RewardRow& RewardIcons(Object& parent, const Layout& layout, float side) {
  auto& row = Group(parent, "Rewards", layout).Add<RewardRow>();
  row.spacing = side * 1.04f;
  // The side is captured by value because the row keeps this function after RewardIcons has
  // returned. The amount is left empty when an icon is made.
  row.item = [side](Object& icon) {
    icon.Add<UIRect>(At(0, 0, side, side));
    icon.Add<Image>();
    DressAsReward(icon, side, "");
  };
  return row;
}

// Every type without a case of its own gets the coins, so a new hint needs a line here to have its
// own picture.
std::string_view SpriteOfHint(HintType type) {
  switch (type) {
    case HintType::AddBucketHint: return "ui/hint-box";
    case HintType::MagnetHint: return "ui/hint-magnet";
    case HintType::AddHoleHint: return "ui/hint-hole";
    case HintType::HammerHint: return "ui/hint-hammer";
    default: return "rewards/coins-small";
  }
}

TextInput& TextField(Object& parent, std::string name, const Layout& layout, const Words& placeholder, float fontSize) {
  Object& well = Picture(parent, "ui/inset", layout).object();
  well.name = std::move(name);
  const auto line = [&](const Words& words, Color color) -> Label& {
    // The line is narrower than the well by 1.2 times the type size, which at a size of 50 is 60,
    // or 30 on either side.
    Label& label = Text(well, words, {.size = {-fontSize * 1.2f, -20}}, {.size = fontSize, .color = color});
    label.align = TextAlign::Left;
    return label;
  };
  auto& field = well.Add<TextInput>();
  // Fainter than what is typed, yet dark enough on the cream to be read.
  field.placeholder = line(placeholder, Theme::kBody.color.WithAlpha(0.7f)).object();
  field.label = line("", Theme::kInk);
  // The caret is a child of the typed line, so it shares that line's margins and its place is
  // measured from the line's left edge.
  field.caret =
      Wash(field.label->object(), Theme::kInk, Theme::kInk, {Anchor::kLeft, {0, 0}, {5, fontSize * 1.1f}}).rect();
  return field;
}

}  // namespace Boltrix3D::Kit
