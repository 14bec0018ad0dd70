/*
 * Builds the home page: the landscape, the level path, the logo, the play buttons and two columns
 * of feature buttons. The landscape goes on the page itself and fills it to the edges, while the
 * rest goes into the safe group. The feature buttons are laid out from kFeatures, and each feature
 * wires its own button and lock to the hub. The free gift's attention mark is handed back through
 * BuildFeatureButtons and BuildHomePage, for the gift's panel to use later.
 */
#include "Core/UI/Sway.h"
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Menu/Features.h"
#include "Scenes/Menu/Landscape.h"
#include "Scenes/Menu/LayoutAids.h"
#include "Scenes/Menu/MenuKit.h"
#include "Scenes/Menu/MenuParts.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

// Rows are 236 apart, so row 2 lies 472 below row 0. With tiles 184 high, that leaves a gap of 52.
Object& BuildFeatureButton(Object& column, MenuUIHandler& hub, const Feature& feature, int row) {
  Object& place = Group(column, "Feature", FromTop(0, static_cast<float>(row) * 236, 184, 184));
  Button& button = BareButton(place, feature.handlerName, {});
  Object& tile = button.object();
  tile.Add<Image>(Sprite::Named(Theme::InHue("ui/button", Hue::White)));
  // The unlock level serves as a phase, 0.13 for level 1 and 0.78 for level 6, so that the
  // pictures do not bob in step.
  LivelyPicture(tile, feature.icon, At(0, 16, 150, 150), static_cast<float>(feature.unlockLevel) * 0.13f);
  Label& caption = Text(tile, Entry(feature.Key("_short")), FromBottom(0, 4, 220, 50), Theme::kCaption.Sized(38));

  // Lies over the whole tile as a half-transparent veil. Wire gives it a hit area, so a press on
  // it is answered by the lock and not by the button beneath.
  Object& lock = Picture(tile, Theme::InHue("ui/button", Hue::Grey), {}, kWhite.WithAlpha(0.5f)).object();
  Picture(Picture(lock, Theme::InHue("ui/round", Hue::Violet), {Anchor::kTopRight, {-14, -12}, {76, 76}}).object(),
          "ui/icon-lock", At(0, 4, 44, 44));
  Object& bar = Capsule(tile, Theme::kInk, FromBottom(0, 6, 190, 54)).object();
  NumberedText(bar, "Level", feature.unlockLevel, At(0, 0, 166, 44), {.size = 34});
  // The caption and the level bar share the foot of the tile, so the caption shows only while the
  // bar is off. The rule sits on the tile because a component on the caption would go off along
  // with it.
  tile.Add<ShownUnless>(caption.object(), bar);
  feature.Wire(hub, button, lock, bar);
  return tile;
}

// Returns the free gift's attention mark.
Object& BuildFeatureButtons(Object& page, MenuUIHandler& hub) {
  Object& left = Group(page, "Features", {Anchors::At(0, 0.715f), {130, 0}});
  Object& right = Group(page, "Features", {Anchors::At(1, 0.715f), {-130, 0}});
  Ref<Object> mark;
  // Even places go left and odd ones right, both from the top: the third feature, at index 2, is
  // row 1 on the left.
  for (int index = 0; const Feature& feature : kFeatures) {
    Object& tile = BuildFeatureButton(index % 2 == 0 ? left : right, hub, feature, index / 2);
    ++index;
    if (feature.type == MenuFeatureType::DailyLoot)
      mark = LivelyPicture(tile, "ui/badge-red", {Anchor::kTopRight, {-12, -10}, {68, 68}});
  }
  // The mark is the holder that LivelyPicture returns, and its first child is the swaying badge,
  // so the exclamation mark sways with it. This needs a DailyLoot entry in kFeatures, or there is
  // no mark to write on.
  Text(*mark->FirstChild(), "!", At(0, 2, 50, 50), {.size = 42});
  mark->SetActive(false);
  AnimateOneByOne(left);
  AnimateOneByOne(right);
  return *mark;
}

void BuildPlayButtons(Object& page, MenuUIHandler& hub) {
  Object& pulse = Group(page, "Play", FromBottom(0, kTabBarHeight + 180, 560, 200));
  const Layout layout = At(0, 0, 560, 200);
  // The hub gets the group as well as the two buttons. Both buttons fill the group, one exactly
  // over the other, so just one of them should be on at a time.
  hub.playBtn = pulse;
  hub.NormalPlayButton = PillButton(pulse, "OnClick_PlayBtn", layout, Hue::Yellow, "ui/icon-play", Entry("Menu_play"))
                             .OnClick(hub, &MenuUIHandler::OnClick_PlayBtn)
                             .object();
  hub.StoryPlayButton =
      PillButton(pulse, "PlayStoryLevelClicked", layout, Hue::Purple, "menu/story-book", Entry("Menu_story"))
          .OnClick(hub, &MenuUIHandler::PlayStoryLevelClicked)
          .object();
}

}  // namespace

Object& BuildHomePage(Object& pages, MenuUIHandler& hub) {
  Object& page = SlidingPage(pages, "HomePage");
  hub.homePanel = page.Require<UIRect>();
  BuildLandscape(page, {0.91f, 0.83f});
  Object& safe = SafeGroup(page, "Safe");
  BuildLevelPath(safe, hub);
  Picture(safe, "brand/logo", FromTop(0, 340, 660, 292))
      .object()
      .Add<Sway>(Sway::Motion{.travel = {0, 6}, .seconds = 4});
  BuildPlayButtons(safe, hub);
  return BuildFeatureButtons(safe, hub);
}

}  // namespace Boltrix3D
