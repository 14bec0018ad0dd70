/*
 * Builds the lose panel and the revive panel, binds their buttons to the panel components and
 * leaves both roots in the hub. The lose panel must come first, because the revive panel takes its
 * link to it from hub.losePanel. Both panels route their advert button to the same ReviveOffer
 * method.
 */
#include "Scenes/Game/LossPanels.h"

#include "Ads/AdsManager.h"
#include "Core/UI/Sway.h"
#include "Game/UI/GameLosePanel.h"
#include "Game/UI/GameRevivePanel.h"
#include "Scenes/Game/GamePopup.h"
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Kit/HomeAndRetry.h"
#include "Scenes/Kit/MatchedCaptions.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

void BuildLosePanel(Object& canvas, GameUIHandler& hub) {
  // Without ads it has no revive.
  const float height = AdsManager::instance->IsCurrentPlaterformAdsEnabled() ? 1080 : 900;
  // The upper contents are placed from the top and the buttons from the bottom, so the height
  // decides the room between them. At 1080 the text ends 450 above the lower edge and the revive
  // button 420 above it; at 900 the text ends at 270, and the two can't be shown together.
  const Popup popup(canvas, "LosePanel", Entry("Lose_title"), {860, height}, Hue::Red);
  auto& panel = popup.root.Add<GameLosePanel>();
  panel.gameUIHandler = hub;

  // The group holds the place on the card, while the sway moves only the picture inside it.
  Picture(Group(popup.card, "Heart", FromTop(0, 305, 360, 320)), "panels/heart-broken")
      .object()
      .Add<Sway>(Sway::Motion{.tilt = 3});
  Text(popup.card, Entry("Lose_about"), FromTop(0, 555, 700, 150), Theme::kBody);
  // Built whether or not there are ads; the hub keeps it so that it can be shown or hidden later.
  hub.losePanelReviveBtn = PillButton(popup.card, "OnClick_ReviveBtn", FromBottom(0, 340, 748, 160), Hue::Green,
                                      "ui/icon-video", Entry("Lose_revive"))
                               .OnClick<ReviveOffer>(panel, &ReviveOffer::OnClick_ReviveBtn);
  const HomeAndRetry ways(popup.card, "OnClick_QuitBtn", "OnClick_PlayAgainBtn", Hue::Orange);
  ways.home.OnClick(panel, &GameLosePanel::OnClick_QuitBtn);
  ways.retry.OnClick(panel, &GameLosePanel::OnClick_PlayAgainBtn);
  AnimateContents(popup.card);
  hub.losePanel = popup.root;
}

// A full waiting row, whose screws hop to be let out.
void AddFullRow(Object& card, GameRevivePanel& panel) {
  constexpr std::uint32_t kColors[] = {0xff4d5a, 0xffd12e, 0x46d35a, 0x4d86ff, 0xb058f0};
  Object& row = Capsule(card, Theme::kShade, FromTop(0, 470, 640, 128)).object();
  // Five places 122 apart run from -244 to 244, centred on the capsule. The outer holes reach 292,
  // inside its half width of 320. Another colour would need a new start: six would begin at -305.
  for (float x = -244; const std::uint32_t color : kColors) {
    Picture(row, "game/hole", At(x, 0, 96, 96));
    // Drawn after its hole, so it sits on top; dots holds the screws from left to right.
    panel.dots.emplace_back(Picture(row, "panels/screw-head", At(x, 0, 104, 104), Color::Hex(color)).rect());
    x += 122;
  }
}

void BuildRevivePanel(Object& canvas, GameUIHandler& hub) {
  const GamePopup popup(canvas, hub, "RevivePanel", Entry("Revive_title"), 1000, Hue::Orange);
  auto& panel = popup.root.Add<GameRevivePanel>();
  panel.gameUIHandler = hub;
  // Read once, here, so hub.losePanel must already be set.
  panel.gameLosePanel = hub.losePanel;

  Picture(Group(popup.card, "Magnet", FromTop(0, 250, 250, 250)), "game/magnet")
      .object()
      .Add<Sway>(Sway::Motion{.travel = {36, 0}, .tilt = 8, .seconds = 2});
  AddFullRow(popup.card, panel);
  Text(popup.card, Entry("Revive_about"), FromTop(0, 645, 700, 170), Theme::kBody);
  // The price is turned into text once, so a later change of _reviveCoins would not by itself
  // alter the caption.
  Button& pay = PillButton(popup.card, "OnClick_ReviveUsingCoinBtn", GamePopup::ButtonBesideAd(), Hue::Orange,
                           "ui/coin", std::to_string(panel._reviveCoins))
                    .OnClick(panel, &GameRevivePanel::OnClick_ReviveUsingCoinBtn);
  Button& watch = popup.AddAdButton("OnClick_ReviveBtn").OnClick<ReviveOffer>(panel, &ReviveOffer::OnClick_ReviveBtn);
  MatchCaptions({pay, watch});
  popup.AddCloseButton("CloseBtn").OnClick(panel, &GameRevivePanel::CloseBtn);
  AnimateContents(popup.card);
  hub.revivePanel = popup.root;
}

}  // namespace

void BuildLossPanels(Object& canvas, GameUIHandler& hub) {
  BuildLosePanel(canvas, hub);
  BuildRevivePanel(canvas, hub);
}

}  // namespace Boltrix3D
