/*
 * Compares the stories played with those due by a main level, one for every `storyLevelCounter`
 * levels.
 */
#include "Menu/Core/StoryRule.h"

#include "Ads/AdsManager.h"
#include "Core/PlayerData.h"

namespace Boltrix3D {

StoryRule StoryRule::Current() {
  return {PlayerData::CurrentLevel.Get(), PlayerData::CurrentStoryLevel.Get(),
          AdsManager::instance->_firebaseJsonData.extra.storyLevelCounter};
}

long long StoryRule::NextPlayableLevel() const {
  const long long current = level;
  if (!IsStoryStop(current)) return current;
  // With a counter of 5, level 10 has 2 stories due: a player who has played 2 moves on to 11, one
  // who has played 1 stays at 10.
  const long long storiesDue = storyLevelCounter == 0 ? 0 : current / storyLevelCounter;
  return storyLevel >= storiesDue ? current + 1 : current;
}

bool StoryRule::ExpectsStoryAt(long long mainLevel) const {
  if (storyLevelCounter <= 0 || !IsStoryStop(mainLevel)) return false;
  const long long storiesDue = mainLevel / storyLevelCounter;
  return storyLevel < storiesDue && storiesDue <= kStoryLimit;
}

}  // namespace Boltrix3D
