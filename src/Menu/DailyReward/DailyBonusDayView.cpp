/*
 * Shows a day's cell as claimed, current or plain, and reads its rewards back from its own images
 * and labels.
 */
#include "Menu/DailyReward/DailyBonusDayView.h"

#include "Engine/UI/Label.h"
#include "Menu/Core/WholeNumber.h"

namespace Boltrix3D {

void TintAll(const Object& object, Color color) {
  for (const Ref<Graphic>& graphic : object.AllInChildren<Graphic>(true)) graphic->color = color;
}

std::vector<RewardPicture> DailyBonusDayView::Pictures(int multiplier) const {
  std::vector<RewardPicture> pictures;
  for (const Ref<Image>& image : rewardImage) {
    const std::string& text = image->object().GetInChildren<Label>()->Text();
    const std::optional<int> count = ParseWholeNumber(text);
    // With a multiplier of 2, "50" becomes "100"; a text that is no whole number stays as it is.
    pictures.push_back({image->sprite, count ? std::to_string(*count * multiplier) : text});
  }
  return pictures;
}

void DailyBonusDayView::Show(bool claimed, bool current) const {
  // Also back to white: a new streak may start while the menu is open.
  TintAll(object(), claimed ? claimedColor : kWhite);
  // Must follow the tint of the whole cell, which would colour the mark too if it lies below.
  TintAll(*claimedImage, kWhite);
  claimedImage->SetActive(claimed);
  currentDayMark->SetActive(current);
}

}  // namespace Boltrix3D
