#pragma once

#include "Engine/UI/Image.h"
#include "Menu/UI/RewardRow.h"

namespace Boltrix3D {

// Gives every graphic on `object` and below it that colour.
void TintAll(const Object& object, Color color);

// One day's cell of the login reward. Its graphics are white until they are tinted.
class DailyBonusDayView : public Component {
 public:
  std::vector<Ref<Image>> rewardImage;  // each with its count in a Label below it in the tree
  Ref<Object> claimedImage;
  Ref<Object> currentDayMark;
  Color claimedColor;

  void SetClaimed() const { Show(true, false); }
  void SetCurrentDay() const { Show(false, true); }
  void SetUnclaimed() const { Show(false, false); }

  // Copies of the rewards shown, with their counts multiplied.
  std::vector<RewardPicture> Pictures(int multiplier) const;

 private:
  void Show(bool claimed, bool current) const;
};

}  // namespace Boltrix3D
