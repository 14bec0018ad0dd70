#include "Scenes/StartGame.h"

#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/Scenes.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Initial/InitialScene.h"
#include "Scenes/Menu/MenuScene.h"
#include "Scenes/Story/StoryScene.h"

namespace Boltrix3D {

void StartGame() {
  Scenes::Register(SceneName::kInitial, BuildInitialScene);
  Scenes::Register(SceneName::kMenu, BuildMenuScene, {"game", "menu", "panels", "profile", "rewards", "ui"});
  Scenes::Register(SceneName::kGame, BuildGameScene);
  Scenes::Register(SceneName::kStoryLevel, BuildStoryScene);

  // Before the first scene, so that no caption ever shows in another language first.
  Localization::SelectLocale(PlayerData::SelectedLanguageCode.Get());
  Scenes::Load(SceneName::kInitial);
}

}  // namespace Boltrix3D
