#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Menu/Core/RewardItem.h"

namespace Boltrix3D {

class EndlessTreasurePanel;

// One slot of the endless track.
class EndlessTreasureRewardItem : public Component {
 public:
  Ref<EndlessTreasurePanel> endlessTreasurePanelRef;
  Ref<Image> rewardImage, rewardItemBG;
  Ref<Label> rewardCountText;
  Ref<Button> button;
  RewardItem rewardItem;

  // Only the slot of index 0 can be collected.
  void InitializeRewardItem(RewardItem item, int itemIndex);
};

}  // namespace Boltrix3D
