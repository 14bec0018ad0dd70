/*
 * Ties one handler to both outcomes of the level, so either stops the mover.
 */
#include "StoryLevels/Props/HaltOnLevelEnd.h"

#include "Core/ActionManager.h"

namespace Boltrix3D {

void HaltOnLevelEnd::OnEnable() {
  Listen(ActionManager::OnStoryLevelWin, &HaltOnLevelEnd::Halt);
  Listen(ActionManager::OnStoryLevelFail, &HaltOnLevelEnd::Halt);
}

}  // namespace Boltrix3D
