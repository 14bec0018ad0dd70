/*
 * Fills one slot with a reward and its count, taking the icon and background from the panel.
 */
#include "Menu/DailyGiftTreasure/EndlessTreasureRewardItem.h"

#include "Menu/DailyGiftTreasure/EndlessTreasurePanel.h"

namespace Boltrix3D {

void EndlessTreasureRewardItem::InitializeRewardItem(RewardItem item, int itemIndex) {
  // Kept as well as shown, because the panel pays from this field on collecting.
  rewardItem = item;
  rewardCountText->SetText(std::to_string(item.rewardCount));
  rewardImage->sprite = endlessTreasurePanelRef->GetRewardItemSpriteBasedOnType(item.rewardType);
  rewardItemBG->sprite = endlessTreasurePanelRef->GetRewardItemBG(itemIndex);
  button->interactable = itemIndex == 0;
}

}  // namespace Boltrix3D
