/*
 * Builds the free gift's pop-up and the claim pop-up that takes over from its card, and hands the
 * parts of both to one DailyGiftboxPanel_Small. BuildFreeGiftPanel creates that component first,
 * and the helpers then fill in its fields. The prize table has to be loaded before the row of
 * possible prizes is drawn from it. The claim pop-up comes last, since it needs both the gift card
 * it stands in for and the component.
 */
#include "Core/UI/Entrances/PopupAnimator_Advanced.h"
#include "Menu/DailyGiftTreasure/DailyGiftboxPanel_Small.h"
#include "Scenes/Kit/Celebrations.h"
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/Menu/MenuKit.h"
#include "Scenes/Menu/MenuParts.h"
#include "Scenes/Menu/PrizePopup.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

// A card that takes another's place while it is shown, so that the two never read as one card under two titles.
class StandsInFor : public Component {
 public:
  explicit StandsInFor(Object& card) : card_(card) {}

 private:
  // Only the card goes off, not the pop-up around it, so the gift's root keeps whatever state it
  // had and the card can simply be switched on again when the claim closes.
  void OnEnable() override { card_->SetActive(false); }
  void OnDisable() override {
    if (card_) card_->SetActive(true);
  }

  Ref<Object> card_;
};

// Shows one picture for each entry of the table, taken from the first reward of that entry. An
// entry must therefore hold at least one reward, as front() on an empty list is undefined.
void BuildPossiblePrizes(Object& card, const DailyBonusReward_Small& table) {
  std::vector<RewardPicture> pictures;
  for (const DailyRewardDayData_Small& entry : table.rewardData)
    pictures.push_back(
        {entry.dailyBoonusRewardDatas.front().icon, entry.dailyBoonusRewardDatas.front().amountRewardText});
  RewardRow& row = RewardIcons(Picture(card, "ui/inset", FromTop(0, 750, 720, 210)).object(), At(0, 12, 680, 0), 140);
  // Replaces the spacing of 145.6 that RewardIcons derives from a side of 140.
  row.spacing = 210;
  row.Show(pictures);
}

void BuildWatchButton(Object& card, DailyGiftboxPanel_Small& gift) {
  constexpr Layout kCaptionPlace = FromTop(0, 940, 760, 120), kButtonPlace = FromBottom(0, 165, 560, 170);
  gift.normalText = Text(card, Entry("Gift_blurb"), kCaptionPlace, Theme::kBody).object();
  gift.watchAdBtn =
      PillButton(card, "OnWatchAdClicked", kButtonPlace, Hue::Green, "ui/icon-video", Entry("FreeCoins_watch"));

  // This group repeats the places of the caption and of the button above, so it covers them
  // exactly and only one set should be on at a time. It starts switched off, which leaves the
  // offer to watch in view.
  gift.adLimitReachedText = Group(card, "LimitReached");
  Text(*gift.adLimitReachedText, Entry("Rewards_tomorrow"), kCaptionPlace, Theme::kBody);
  Picture(Picture(*gift.adLimitReachedText, Theme::InHue("ui/button", Hue::Grey), kButtonPlace).object(),
          "ui/icon-check", At(0, 10, 90, 90));
  gift.adLimitReachedText->SetActive(false);

  gift.adCounter =
      Text(Capsule(card, Theme::kInk, FromBottom(250, 244, 150, 68)).object(), "", At(0, 0, 120, 56), {.size = 42});
}

void BuildClaimPopup(Object& canvas, Object& giftCard, DailyGiftboxPanel_Small& gift) {
  const PrizePopup claim(canvas, "FreeGiftClaimPanel", "ClaimBtnClicked", Entry("Win_claim"));
  claim.root.Add<StandsInFor>(giftCard);
  Picture(claim.stage, "rewards/gift-open", At(-170, 0, 380, 422));
  // The amount is empty here, but RewardIcon still makes the label for it, and the next line finds
  // that label as the image's only child.
  gift.claimImage = RewardIcon(claim.stage, "ui/hint-hole", At(170, 0, 300, 300), "");
  gift.claimRewardAmount = gift.claimImage->object().GetInChildren<Label>();
  gift.claimAdClicked = claim.button;
  gift.claimPanel = claim.root;
  // The claim opens under the ad that won it. The card grows on real time, as its contents must, to be whole when the
  // ad lifts, and it is cheered then.
  claim.root.Add<PopIn>(0.0f);
  claim.card.Require<PopupAnimator_Advanced>().clock = Clock::Real;
  claim.CheerAfterTheAd();
}

}  // namespace

void BuildFreeGiftPanel(Object& canvas, MenuUIHandler& hub, Object& attentionMark) {
  const Popup popup(canvas, "DailyLootPanel", Entry("Gift_title"), {900, 1310});
  hub.dailyLootPanel = popup.root;
  // The component lives on an object of its own, so switching the pop-up's root off does not
  // switch the component off with it.
  auto& gift = Object::Create("FreeGift").Add<DailyGiftboxPanel_Small>();
  gift.dailyGiftPanel = popup.root;
  gift.notification = attentionMark;
  gift.bonusRewardSmall = DailyBonusReward_Small::Load();

  Rays(popup.card, FromTop(0, 380, 560, 560));
  LivelyPicture(popup.card, "rewards/gift-closed", FromTop(0, 350, 432, 480));
  BuildPossiblePrizes(popup.card, gift.bonusRewardSmall);
  BuildWatchButton(popup.card, gift);
  gift.closePanelBtn = popup.AddCloseButton("HidePanel");
  AnimateContents(popup.card);
  BuildClaimPopup(canvas, popup.card, gift);
}

}  // namespace Boltrix3D
