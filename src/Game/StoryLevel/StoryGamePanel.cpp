/*
 * Answers the global win and fail events of a story level by recording the result in
 * StoryLevelHandler's status and showing the matching panel. A win replaces an earlier fail, but a
 * fail cannot replace a win.
 */
#include "Game/StoryLevel/StoryGamePanel.h"

#include "Core/ActionManager.h"
#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Core/SoundHandler.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "Game/StoryLevel/RedHighlight.h"
#include "Game/StoryLevel/StoryLevelHandler.h"

namespace Boltrix3D {

using Status = StoryLevelHandler::StoryLevelStatus;

void StoryGamePanel::OnEnable() {
  Listen(ActionManager::OnStoryLevelWin, &StoryGamePanel::OnStoryLevelWin);
  Listen(ActionManager::OnStoryLevelFail, &StoryGamePanel::OnStoryLevelFail);
}

// A developer's aid.
void StoryGamePanel::OnUpdate() {
  if (!Input::KeyWentDown(Key::Space) || !StoryLevelHandler::Instance) return;
  // The level number goes up before the event, so listeners already see the next level.
  PlayerData::CurrentStoryLevel.Add(1);
  ActionManager::OnStoryLevelWin.Raise();
}

void StoryGamePanel::OnStoryLevelWin() {
  // The exchange returns the former status, so a repeated win plays no second sound.
  if (std::exchange(StoryLevelHandler::Instance->status, Status::GameWin) != Status::GameWin)
    SoundHandler::Instance->PlaySound(SoundType::GameWin);
  // The fail panel may be open if the win came after a fail.
  stoFailPanel->SetActive(false);
  gameWinPanel->object().SetActive(true);
  RedHighlight::Clear();
}

void StoryGamePanel::OnStoryLevelFail() {
  Status& status = StoryLevelHandler::Instance->status;
  if (status == Status::GameWin) return;
  // Only the first fail of an undecided level is heard.
  if (std::exchange(status, Status::GameFail) == Status::None) SoundHandler::Instance->PlaySound(SoundType::GameLose);
  stoFailPanel->SetActive(true);
  RedHighlight::Clear();
}

void StoryGamePanel::OnStoryLevelRetry() { Scenes::Load(SceneName::kStoryLevel); }

}  // namespace Boltrix3D
