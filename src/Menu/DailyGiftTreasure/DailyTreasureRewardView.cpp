/*
 * Draws a treasure card from the tier, count and state it is given. Show sets each part in both
 * directions, on or off, so a card can go from one state to another without keeping marks of the
 * last.
 */
#include "Menu/DailyGiftTreasure/DailyTreasureRewardView.h"

#include <fmt/format.h>

namespace Boltrix3D {

void DailyTreasureRewardView::Show(int number, const DailyRewardDayData& tier, int adsWatched, State state) const {
  std::vector<RewardPicture> pictures;
  // A reward without a text of its own shows its plain amount.
  for (const DailyBoonusRewardData& reward : tier.dailyBoonusRewardDatas)
    pictures.push_back(
        {reward.icon, reward.amountRewardText.empty() ? std::to_string(reward.amount) : reward.amountRewardText});
  rewardSpawnPanel->Show(pictures);
  rewardNumberTxt->SetText(std::to_string(number));
  watchAdCounterTxt->SetText(fmt::format("{}/{}", adsWatched, tier.watchAdCounter));

  const bool claimed = state == State::Claimed, current = state == State::Current, locked = state == State::Locked;
  for (const Ref<Object>& mark : {tickObj, claimedBtn, openChest}) mark->SetActive(claimed);
  closedChest->SetActive(!claimed);
  lockIcon->SetActive(locked);
  circleimage->sprite = locked ? circleGreySprites : circleNormalSprites;
  rewardNumberTxt->object().SetActive(current);
  // A claimed tier has no button; a locked one shows it, but grey and inert.
  watchAdBtn->object().SetActive(!claimed);
  watchAdBtn->object().Require<Image>().sprite = locked ? buttonGreySprite : buttonNormalSprite;
  watchAdBtn->interactable = current;
}

}  // namespace Boltrix3D
