/*
 * Builds the daily treasure pop-up: a column of tier cards strung along a vertical track, each
 * with a chest, its rewards, a numbered disc and a button. BuildTierCard creates the parts for all
 * of a tier's states at once and hands them to its view. The cards enter the panel's
 * `rewardPanels` from top to bottom, and the blurb's condition relies on that order.
 */
#include "Menu/DailyGiftTreasure/DailyGiftboxPanel.h"
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/Kit/Popup.h"
#include "Scenes/Menu/MenuKit.h"
#include "Scenes/Menu/MenuParts.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

// Needs a name for every tier: with more tiers than names, the rest would be null and could not
// become the std::string in BuildTierCard.
constexpr const char* kChests[DailyGiftboxPanel::kTiersADay] = {"wood", "silver", "gold", "royal"};
constexpr float kTierPitch = 292, kTrackX = -400;
constexpr Layout kButtonPlace = At(312, -4, 236, 136);

DailyTreasureRewardView& BuildTierCard(Object& list, int index) {
  Object& card = Group(list, "Tier", At(0, static_cast<float>(index) * -kTierPitch, 0, 0));
  auto& view = card.Add<DailyTreasureRewardView>();
  Picture(card, "ui/inset", At(50, 0, 790, 274));
  const std::string chest = kChests[index];
  view.closedChest =
      LivelyPicture(card, "rewards/chest-closed-" + chest, At(-222, 16, 226, 240), static_cast<float>(index) * 0.2f);
  view.openChest = Picture(card, "rewards/chest-open-" + chest, At(-222, 4, 226, 240)).object();
  view.rewardSpawnPanel = RewardIcons(card, At(42, 12, 268, 0), 160);

  view.circleNormalSprites = Sprite::Named(Theme::InHue("ui/round", Hue::Green));
  view.circleGreySprites = Sprite::Named(Theme::InHue("ui/round", Hue::Grey));
  view.circleimage = Picture(card, "ui/round-green", At(kTrackX, 0, 100, 100));
  view.rewardNumberTxt = Text(card, "", At(kTrackX, 5, 70, 70), Theme::kCaption.Outlined(Theme::InkOn(Hue::Green)));
  view.lockIcon = Picture(card, "ui/icon-lock", At(kTrackX, 6, 54, 54)).object();
  view.tickObj = Picture(card, "ui/icon-check", At(kTrackX, 5, 56, 56)).object();

  view.watchAdBtn = PillButton(card, "OnWatchAdClicked", kButtonPlace, Hue::Green, "ui/icon-video", "");
  // The button is made with an empty caption, and its label is looked up here so that the view can
  // write the counter into it.
  view.watchAdCounterTxt = view.watchAdBtn->object().GetInChildren<Label>();
  view.watchAdCounterTxt->outlineColor = Theme::kInk;
  view.buttonNormalSprite = Sprite::Named(Theme::InHue("ui/button", Hue::Green));
  view.buttonGreySprite = Sprite::Named(Theme::InHue("ui/button", Hue::Grey));
  view.claimedBtn = Picture(card, "rewards/claimed-stamp", At(kButtonPlace.position.x, 0, 160, 160)).object();
  // The braces copy the references, not the objects, so PopIn lands on the marks themselves.
  for (const Ref<Object>& mark : {view.openChest, view.tickObj, view.claimedBtn}) mark->Add<PopIn>(0.4f);
  return view;
}

}  // namespace

void BuildTreasureBoxPanel(Object& canvas, MenuUIHandler& hub) {
  const Popup popup(canvas, "DailyRewardTreasurePanel", Entry("Treasure_title"), {990, 1470}, Hue::Orange);
  hub.dailyRewardTreasurePanel = popup.root;
  auto& panel = popup.root.Add<DailyGiftboxPanel>();
  panel.dailyTreausreboxRewards.dailyBonusReward = DailyBonusReward::Load();
  // True once the last tier's stamp shows. The vector is still empty here, and back() on an empty
  // vector is undefined, so the condition may only be called after the loop below has run.
  DailyBlurb(popup.card, "Treasure_blurb", [&panel] { return panel.rewardPanels.back()->claimedBtn->IsActiveSelf(); });

  // The track runs from the first disc's centre to the last one's, one pitch fewer than there are
  // tiers. Four tiers make it 876 long with its middle at 365 + 438 = 803, and the last card is
  // centred at 1241.
  constexpr float kFirstDown = 365, kTrackLength = kTierPitch * (DailyGiftboxPanel::kTiersADay - 1);
  Capsule(popup.card, Color::Hex(0xe3c595), FromTop(kTrackX, kFirstDown + kTrackLength / 2, 22, kTrackLength));
  Object& list = Group(popup.card, "Tiers", FromTop(0, kFirstDown, 0, 0));
  for (int index = 0; index < DailyGiftboxPanel::kTiersADay; ++index)
    panel.rewardPanels.emplace_back(BuildTierCard(list, index));
  AnimateGrid(list);
  popup.AddCloseButton("OnClick_CloseDailyRewardTreasureBtn")
      .OnClick(hub, &MenuUIHandler::OnClick_CloseDailyRewardTreasureBtn);
}

}  // namespace Boltrix3D
