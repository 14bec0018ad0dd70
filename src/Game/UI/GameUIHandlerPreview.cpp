// GameUIHandler: the strip that shows the group of five levels being played.

#include <algorithm>

#include "Ads/AdsManager.h"
#include "Game/Screw/ScrewHandler.h"
#include "Game/UI/GameUIHandler.h"

namespace Boltrix3D {

void GameUIHandler::SetupLevelImages(const LevelPreviewIcon& icons) const {
  const int slots = static_cast<int>(allLevelImageObj.size());
  // Integer division drops back to the start of the group: with five slots, looped level 8 gives
  // played 7 and first 5, so the strip shows levels 6 to 10 and lights the third slot.
  const int played = std::max(ScrewHandler::CalculateLoopedLevel(), 1) - 1, first = played / slots * slots;
  const int available =
      std::min(AdsManager::instance->_firebaseJsonData.extra.app_TotalLevel, static_cast<int>(icons.levelIcons.size()));

  for (int slot = 0; slot < slots; ++slot) {
    Image &background = *allLevelImageBackgroundObj[slot], &icon = *allLevelImageObj[slot];
    // With 12 levels available and first at 10, slots 0 and 1 get a picture. The others get an
    // empty sprite, which hides picture and background below.
    icon.sprite = slot < available - first ? icons.levelIcons[first + slot] : Sprite();
    background.object().SetActive(static_cast<bool>(icon.sprite));
    icon.object().SetActive(static_cast<bool>(icon.sprite));

    const bool highlighted = slot == played - first;
    background.rect().SetSize(highlighted ? highlightSize : normalSize);
    icon.rect().SetSize(highlighted ? highlightSizeObj : normalSizeObj);
    background.color = icon.color = highlighted ? highlightAlpha : normalAlpha;
  }
}

}  // namespace Boltrix3D
