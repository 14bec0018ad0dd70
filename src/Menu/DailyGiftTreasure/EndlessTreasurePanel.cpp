/*
 * Shows a stretch of a repeating reward list, starting at the saved position, and advances it in
 * two steps. Collecting pays the first slot and opens the success panel; confirming closes that,
 * saves the next position and refills the slots. awaitingConfirmation_ ties them together: a
 * second collect pays nothing, and a confirmation without a collect moves nothing.
 */
#include "Menu/DailyGiftTreasure/EndlessTreasurePanel.h"

#include <limits>

#include "Core/ActionManager.h"
#include "Core/PlayerData.h"
#include "Core/Wallet.h"
#include "Menu/Core/WholeNumber.h"

namespace Boltrix3D {

namespace {

// A negative position becomes 0, and so does the largest int, so adding 1 to the result cannot
// overflow.
int Position() { return IndexOrZero(PlayerData::CurrentEndlessTreasureIndex.Get(), std::numeric_limits<int>::max()); }

}  // namespace

const Sprite& EndlessTreasurePanel::GetRewardItemSpriteBasedOnType(HintType type) const {
  switch (type) {
    case HintType::AddBucketHint:
    case HintType::HammerHint: return ShuffleHintSprite;
    case HintType::MagnetHint: return MagnetHintSprite;
    case HintType::AddHoleHint: return AddHoleHintSprite;
    default: return CoinsSprite;
  }
}

void EndlessTreasurePanel::OnClick_CollectButton() {
  // The empty list is tested first, so that it leaves the flag unset.
  if (treasureShowData.rewardItems.empty() || std::exchange(awaitingConfirmation_, true)) return;
  const EndlessTreasureRewardItem& slot = *currentEndlessTreasureRewardItem;
  const RewardItem item = slot.rewardItem;
  if (item.rewardType == HintType::Coins || item.rewardType == HintType::None) Wallet::AddCoins(item.rewardCount);
  item.AddToStock();
  ActionManager::EnableMenuPanelAction.Raise(MenuPanels::EndlessTreasureSuccessPanel);
  successPanelMiddleRewardImageContainer->Show({{slot.rewardImage->sprite, slot.rewardCountText->Text()}});
}

void EndlessTreasurePanel::OnClick_GetItButton() {
  ActionManager::DisableMenuPanelAction.Raise(MenuPanels::EndlessTreasureSuccessPanel);
  if (!std::exchange(awaitingConfirmation_, false)) return;
  PlayerData::CurrentEndlessTreasureIndex.Set(Position() + 1);
  FillSlots();
  advanced.Raise();
}

void EndlessTreasurePanel::FillSlots() {
  const std::vector<RewardItem>& items = treasureShowData.rewardItems;
  if (items.empty()) return;
  const std::size_t position = Position();
  // With 5 items and position 4, the slots show items 4, 0, 1 and so on.
  for (int slot = 0; slot < std::ssize(allEndlessTreasureRewardItems); ++slot)
    allEndlessTreasureRewardItems[slot]->InitializeRewardItem(items[(position + slot) % items.size()], slot);
  currentEndlessTreasureRewardItem = allEndlessTreasureRewardItems.front();
}

}  // namespace Boltrix3D
