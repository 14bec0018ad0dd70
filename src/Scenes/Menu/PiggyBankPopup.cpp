/*
 * Builds the piggy bank's pop-up and gives its parts to the PiggyBankManager on the pop-up's root.
 * The whole and the broken pig, the gauge, the coin burst and the break button are all made up
 * front, and the manager holds references to them.
 */
#include "Menu/UI/PiggyBankManager.h"
#include "Scenes/Kit/Celebrations.h"
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/Kit/Popup.h"
#include "Scenes/Menu/MenuKit.h"
#include "Scenes/Menu/MenuParts.h"

namespace Boltrix3D {

using namespace Kit;

void BuildPiggyBankPanel(Object& canvas, MenuUIHandler& hub, Object& coin) {
  const Popup popup(canvas, "PiggyBankPanel", Entry("Piggy_title"), {900, 1310}, Hue::Red);
  hub.piggyBankPanel = popup.root;
  auto& bank = popup.root.Add<PiggyBankManager>();

  Rays(popup.card, FromTop(0, 400, 600, 600));
  // A group without size serves as a centre point: both pigs lie on it at the same size, so one
  // can replace the other without a jump, and the coins burst from it too.
  Object& pig = Group(popup.card, "Pig", FromTop(0, 370, 0, 0));
  bank.wholeBank = LivelyPicture(pig, "rewards/piggy-whole", At(0, 0, 540, 498));
  bank.brokenBank = Picture(pig, "rewards/piggy-broken", At(0, 0, 540, 498)).object();
  bank.brokenBank->Add<PopIn>(1.25f);
  bank.particleAnimation = CoinBurst(pig, coin);
  bank.currentPiggyBankCoinsText = Text(popup.card, "", FromTop(0, 670, 400, 110), Theme::kGold);

  Object& gauge = Group(popup.card, "Gauge", FromTop(0, 790, 0, 0));
  bank.piggySlider = ProgressBar(gauge, At(-40, 0, 640, 80));
  bank.coinText = Text(gauge, "", At(-40, 0, 400, 60), Theme::kCaption.Sized(44));
  // The bar runs from -360 to 280 and this icon from 235 to 385, so the icon overlaps the bar's
  // right end by 45.
  RewardIcon(gauge, "rewards/coins-medium", At(310, 20, 150, 150),
             "+" + std::to_string(PiggyBankManager::_coinsPerWin));
  Text(popup.card, Entry("Piggy_blurb"), FromTop(0, 950, 760, 130), Theme::kBody);

  bank.breakButton = PillButton(popup.card, "BreakPiggyBank", FromBottom(0, 165, 560, 170), Hue::Green,
                                "ui/hint-hammer", Entry("Piggy_break"));
  // The manager also gets the button's image and caption. Both are looked up on the finished
  // button, so they rely on PillButton putting an Image on the button's object and a Label beneath
  // it.
  bank.breakButtonObjImage = bank.breakButton->object().Require<Image>();
  bank.breakButtonText = bank.breakButton->object().GetInChildren<Label>();
  popup.AddCloseButton("OnClick_ClosePiggyBank").OnClick(hub, &MenuUIHandler::OnClick_ClosePiggyBank);
  AnimateContents(popup.card);
}

}  // namespace Boltrix3D
