/*
 * Holds the parts of a card and shows them in one of three states, which the caller works out.
 */
#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Menu/DailyGiftTreasure/RewardTables.h"
#include "Menu/UI/RewardRow.h"

namespace Boltrix3D {

// The card of one tier of the treasure box.
class DailyTreasureRewardView : public Component {
 public:
  // Follows from the card's place: before the tier in progress, at it, or after it.
  enum class State { Claimed, Current, Locked };

  Ref<Button> watchAdBtn;
  Sprite buttonNormalSprite, buttonGreySprite;
  Ref<Image> circleimage;
  Sprite circleNormalSprites, circleGreySprites;
  Ref<Object> tickObj, lockIcon;
  Ref<RewardRow> rewardSpawnPanel;
  Ref<Label> watchAdCounterTxt, rewardNumberTxt;
  Ref<Object> claimedBtn;
  Ref<Object> closedChest, openChest;

  // `number` counts from 1, and `adsWatched` is shown against the tier's own watchAdCounter.
  void Show(int number, const DailyRewardDayData& tier, int adsWatched, State state) const;
};

}  // namespace Boltrix3D
