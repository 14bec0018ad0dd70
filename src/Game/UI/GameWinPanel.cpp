#include "Game/UI/GameWinPanel.h"

#include "Ads/AdsManager.h"
#include "Core/PlayerData.h"
#include "Core/SceneNames.h"

namespace Boltrix3D {

bool GameWinPanel::ShouldLoadStoryLevel() {
  constexpr int kStoryLevels = 19;
  const std::int64_t interval = AdsManager::instance->_firebaseJsonData.extra.storyLevelCounter;
  return interval != 0 && PlayerData::CurrentLevel.Get() % interval == 0 &&
         PlayerData::CurrentStoryLevel.Get() < kStoryLevels;
}

std::string GameWinPanel::GetNextSceneAfterGame() {
  return ShouldLoadStoryLevel() ? SceneName::kStoryLevel : SceneName::kGame;
}

// The hub's next button loads the next main level, which must never skip a story level that is due.
void GameWinPanel::OnPaid() { nextBtn->SetActive(GetNextSceneAfterGame() == SceneName::kGame); }

}  // namespace Boltrix3D
