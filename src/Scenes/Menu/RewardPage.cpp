/*
 * Builds the rewards page, a column of cards with one for each entry of kFeatures. The table
 * supplies a card's name, icon, colour, captions and unlock level, and the entry's Wire then ties
 * the finished card to the hub.
 */
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Menu/Features.h"
#include "Scenes/Menu/MenuKit.h"
#include "Scenes/Menu/MenuParts.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

void BuildFeatureCard(Object& place, MenuUIHandler& hub, const Feature& feature) {
  Button& button = BareButton(place, feature.handlerName, {});
  Object& card = button.object();
  card.Add<Image>(Sprite::Named(Theme::InHue("ui/button", Hue::White)));
  Object& disc = Picture(card, Theme::InHue("ui/round", feature.hue), At(-350, 10, 196, 196)).object();
  LivelyPicture(disc, feature.icon, At(0, 10, 180, 180), static_cast<float>(feature.unlockLevel) * 0.13f);
  Text(card, Entry(feature.Key("_title")), At(20, 62, 490, 70), kInkText.Sized(54)).align = TextAlign::Left;
  Text(card, Entry(feature.Key("_blurb")), At(20, -22, 490, 100), Theme::kBody.Sized(37)).align = TextAlign::Left;
  const Layout knob = At(372, 10, 130, 130);
  Picture(Picture(card, Theme::InHue("ui/round", Hue::Green), knob).object(), "ui/icon-next", At(0, 6, 70, 70));

  // Laid over the whole card after its texts and green knob, so that it veils them. Its padlock
  // disc uses the same `knob` layout and thus covers the arrow exactly. The level bar comes later
  // still, which keeps it readable in front of the veil.
  Object& lock = Picture(card, Theme::InHue("ui/button", Hue::Grey), {}, kWhite.WithAlpha(0.4f)).object();
  Picture(Picture(lock, Theme::InHue("ui/round", Hue::Grey), knob).object(), "ui/icon-lock", At(0, 8, 70, 70));
  Object& bar = Capsule(card, Theme::kInk, At(372, -58, 180, 52)).object();
  NumberedText(bar, "Level", feature.unlockLevel, At(0, 0, 156, 44), {.size = 32});
  feature.Wire(hub, button, lock, bar);
}

}  // namespace

void BuildRewardPage(Object& pages, MenuUIHandler& hub) {
  const WallPage page(pages, "RewardPage", Entry("Menu_rewards"), Hue::Orange, Color::Hex(0xc79bff),
                      Color::Hex(0x7650dc));
  hub.rewardPanel = page.root.Require<UIRect>();
  // Heights are shares of the page, from 0.895 down in steps of 0.19: 0.895, 0.705, 0.515 and so
  // on. A longer table runs further down and needs a smaller step.
  for (float share = 0.895f; const Feature& feature : kFeatures) {
    BuildFeatureCard(Group(page.body, "Feature", AtHeight(share, 970, 250)), hub, feature);
    share -= 0.19f;
  }
  AnimateGrid(page.body);
}

}  // namespace Boltrix3D
