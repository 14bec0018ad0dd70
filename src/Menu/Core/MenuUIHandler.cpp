#include "Menu/Core/MenuUIHandler.h"

#include "Core/SceneNames.h"
#include "Engine/Scene/Scenes.h"
#include "Menu/Core/StoryRule.h"

namespace Boltrix3D {

void MenuUIHandler::OnClick_PlayBtn() {
  Scenes::Load(StoryRule::Current().IsStoryDue() ? SceneName::kStoryLevel : SceneName::kGame);
}

}  // namespace Boltrix3D
