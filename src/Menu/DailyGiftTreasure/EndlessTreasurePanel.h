#pragma once

#include "Menu/DailyGiftTreasure/EndlessTreasureRewardItem.h"
#include "Menu/DailyGiftTreasure/RewardTables.h"
#include "Menu/UI/RewardRow.h"

namespace Boltrix3D {

// A track of rewards that wraps round. Collecting pays the first slot; confirming that moves the track on.
class EndlessTreasurePanel : public Component {
 public:
  Sprite currentActiveItemSprite, otherItemSprite;
  Sprite AddHoleHintSprite, MagnetHintSprite, ShuffleHintSprite, CoinsSprite;
  EndlessTreasureData treasureShowData;
  std::vector<Ref<EndlessTreasureRewardItem>> allEndlessTreasureRewardItems;
  Ref<RewardRow> successPanelMiddleRewardImageContainer;
  Event<> advanced;

  const Sprite& GetRewardItemSpriteBasedOnType(HintType type) const;
  const Sprite& GetRewardItemBG(int index) const { return index == 0 ? currentActiveItemSprite : otherItemSprite; }

  void OnClick_CollectButton();
  void OnClick_GetItButton();

 private:
  void OnStart() override { FillSlots(); }
  void FillSlots();

  Ref<EndlessTreasureRewardItem> currentEndlessTreasureRewardItem;
  bool awaitingConfirmation_ = false;
};

}  // namespace Boltrix3D
