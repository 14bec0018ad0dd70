/*
 * Puts the whole menu together on one canvas, with a MenuUIHandler on it as the hub that the
 * builders fill in and wire buttons to. Pages come first, then the header, the tab bar, the panels
 * and last the lifted coin balance, so that later parts lie over earlier ones. Some builders
 * return a part that a later one takes: the gift's attention mark, the version line and the coin.
 */
#include "Scenes/Menu/MenuScene.h"

#include "Menu/Core/ScreenshotSaver.h"
#include "Scenes/Kit/Celebrations.h"
#include "Scenes/Menu/MenuKit.h"
#include "Scenes/Menu/MenuParts.h"
#include "Scenes/Shared/LanguagePanel.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

// Used both for the bar in the header and for the group that later holds its coin and amount, so
// the two must stay the same for the balance not to shift.
constexpr Layout kCoinBarPlace{Anchor::kTopRight, {-195, -96}, {330, 100}};

void BuildProfileButton(Object& header, MenuUIHandler& hub) {
  Object& plate = Capsule(header, Theme::kInk.WithAlpha(0.55f), {Anchor::kTopLeft, {270, -96}, {330, 74}}).object();
  hub.levelIndexText = Text(plate, "", At(36, 0, 216, 60), Theme::kCaption.Sized(44));
  Object& button = BareButton(header, "OnClick_ProfileBtn", {Anchor::kTopLeft, {110, -100}, {156, 156}})
                       .OnClick(hub, &MenuUIHandler::OnClick_ProfileBtn)
                       .object();
  hub.mainProfileAvatarImage = Picture(button, "profile/avatar-0", At(0, 0, 130, 130));
  // Added after the avatar, so that the frame is drawn around and over it.
  hub.mainProfileFrameImage = Picture(button, "profile/frame-0");
}

void BuildLanguagePanel(Object& canvas, MenuUIHandler& hub, Label& versionText) {
  const LanguagePanel language(canvas);
  language.handler.versionText = versionText;
  language.save.OnClick(hub, &MenuUIHandler::OnClick_SaveButtonLocalization);
  hub.languageLocalizationPanel = language.root;
}

// The balance stays bright while a panel pays into it; the bar's button stays out of reach behind the panel.
void LiftAbovePanels(Object& canvas, const CoinBar& bar) {
  // A second safe group keeps the same margins as the header's. With the same place inside it, the
  // coin and the amount keep their local layout under the new parent and land where they were.
  Object& above = Group(SafeGroup(canvas, "Balance"), "CoinBar", kCoinBarPlace);
  bar.coin.SetParent(&above, false);
  bar.amount.object().SetParent(&above, false);
}

}  // namespace

void BuildMenuScene() {
  Object& canvas = Screenful("Interface", Theme::kInterface);
  auto& hub = canvas.Add<MenuUIHandler>();
  canvas.Add<ScreenshotSaver>();
  Object& pages = Group(canvas, "Pages");

  Object& header = SafeGroup(canvas, "Header");
  BuildProfileButton(header, hub);
  const CoinBar coinBar(header, kCoinBarPlace);
  hub.gameCoinText = coinBar.amount;
  RewardFlightTo(coinBar.coin);

  Object& giftAttentionMark = BuildHomePage(pages, hub);
  BuildShopPage(pages, hub, coinBar.coin);
  BuildRewardPage(pages, hub);
  Label& versionText = BuildSettingPage(pages, hub);

  BuildTabBar(canvas, hub);
  coinBar.AddPlus("OnClick_ShopBtn").OnClick(hub, &MenuUIHandler::OnClick_ShopBtn);

  BuildProfilePanel(canvas, hub);
  BuildLanguagePanel(canvas, hub, versionText);
  BuildDailyRewardPanel(canvas, hub);
  BuildTreasureBoxPanel(canvas, hub);
  BuildFreeGiftPanel(canvas, hub, giftAttentionMark);
  BuildEndlessTreasurePanel(canvas, hub);
  BuildPiggyBankPanel(canvas, hub, coinBar.coin);
  // Has to stay after the last panel, as a panel added later would cover the balance.
  LiftAbovePanels(canvas, coinBar);
}

}  // namespace Boltrix3D
