/*
 * Builds the game scene's pop-ups under one canvas and records their roots in the hub, through
 * which they are later reached. Each builder joins a look to the component that runs it and binds
 * the buttons to that component or to the hub. The coin object is passed only to the panels whose
 * rewards fly to it.
 */
#include "Scenes/Game/Panels.h"

#include "Core/UI/CoinCounter.h"
#include "Game/UI/GameShopPanel.h"
#include "Game/UI/GameWinPanel.h"
#include "Game/UI/PausePanel.h"
#include "Scenes/Game/GamePopup.h"
#include "Scenes/Game/HintBar.h"
#include "Scenes/Game/LossPanels.h"
#include "Scenes/Game/RatePanel.h"
#include "Scenes/Kit/Celebrations.h"
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/Shared/FreeCoinsOffer.h"
#include "Scenes/Shared/LanguagePanel.h"
#include "Scenes/Shared/PausePanelLook.h"
#include "Scenes/Shared/WinPanelLook.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

void BuildPausePanel(Object& canvas, GameUIHandler& hub) {
  // The look is a local helper that ends with this function; the objects it built stay under the
  // canvas, and the hub keeps their root.
  const PausePanelLook look(canvas);
  look.Wire(look.root.Add<PausePanel>(), hub);
  hub.pausePanel = look.root;
}

void BuildShopPanel(Object& canvas, GameUIHandler& hub, Object& coin) {
  const GamePopup popup(canvas, hub, "ShopPanel", Entry("Game_shop_title"), 930, Hue::Red);
  auto& shop = popup.root.Add<GameShopPanel>();
  Rays(popup.card, FromTop(0, 300, 500, 500));
  Picture(popup.card, "ui/coin-bag", FromTop(0, 300, 320, 320));

  // The offer and the note that there is none share this one place, so only one of them should be
  // active at a time. The shop component holds both for that purpose.
  const Layout shelf = FromBottom(0, 250, 760, 300);
  const FreeCoinsOffer offer = BuildFreeCoinsOffer(popup.card, shelf);
  offer.watchAd.OnClick(shop, &GameShopPanel::OnClick_WatchAdToGetCoinBtn);
  shop.watchAdOffer = offer.root;
  shop.noOfferNote = Picture(popup.card, "ui/inset", shelf).object();
  // A negative size is taken off the parent's: in the note of 760 by 300 the text gets 680 by 240.
  Text(*shop.noOfferNote, Entry("Game_shop_no_offer"), {.size = {-80, -60}}, Theme::kBody);
  shop.rewardAnimation = RewardFlightTo(coin, {0, 160});

  // Closing goes to the hub, while watching an advert goes to the shop component.
  popup.AddCloseButton("OnClick_CloseShopPanel").OnClick(hub, &GameUIHandler::OnClick_CloseShopPanel);
  AnimateContents(popup.card);
  hub.shopPanel = popup.root;
}

void BuildWinPanel(Object& canvas, GameUIHandler& hub) {
  const WinPanelLook look(canvas);
  auto& panel = look.root.Add<GameWinPanel>();
  look.Wire(panel);
  // On the card's lower edge, clear of the trophy that takes the claim buttons' place.
  Button& next = PillButton(look.card, "OnClick_NextBtn", FromBottom(0, -20, 440, 150), Hue::Green, "ui/icon-next",
                            Entry("Win_next"))
                     .OnClick(hub, &GameUIHandler::OnClick_NextBtn);
  // Hidden until it is set active through the panel's nextBtn.
  next.object().SetActive(false);
  next.object().Add<PopIn>();
  panel.nextBtn = next.object();
  // Adds this panel's amount to the labels of the shared counter, so hub.coinCounter must be set
  // before the panels are built.
  hub.coinCounter->texts.emplace_back(look.coinBar.amount);
  hub.winPanel = look.root;
}

void BuildLanguagePanel(Object& canvas, GameUIHandler& hub) {
  const LanguagePanel language(canvas);
  language.handler.gameUIHandlerRef = hub;
  hub.languageLocalizationPanel = language.root;
}

}  // namespace

void BuildPanels(Object& canvas, GameUIHandler& hub, Object& coin) {
  // Later panels cover earlier ones, so the order of these calls matters. The shop, for example,
  // comes after the hint offer and the loss panels and lies over them when both are open.
  BuildLanguagePanel(canvas, hub);
  BuildPausePanel(canvas, hub);
  BuildHintOffer(canvas, hub);
  BuildLossPanels(canvas, hub);
  BuildShopPanel(canvas, hub, coin);
  BuildWinPanel(canvas, hub);
  hub.ratePanel = BuildRatePanel(canvas, coin);
}

}  // namespace Boltrix3D
