#include "Game/StoryLevel/StoryPausePanel.h"

#include "Ads/AdsManager.h"
#include "Core/ActionManager.h"
#include "Core/Extension.h"
#include "Core/SceneNames.h"
#include "Engine/Input/PressHold.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/Scenes.h"

namespace Boltrix3D {

// The buttons themselves make the click.

void StoryPausePanel::OnEnable() {
  Listen(ActionManager::OnStoryLevelWin, &StoryPausePanel::CloseForResult);
  Listen(ActionManager::OnStoryLevelFail, &StoryPausePanel::CloseForResult);
}

void StoryPausePanel::OnClick_PauseBtn() {
  PausePanel->SetActive(true);
  pendingPause_.Stop();
  pendingPause_ = StartRoutine(Extension::WaitAndCall(0.5f, [this] { PauseGame(); }));
}

void StoryPausePanel::OnClick_PauseBtnClose() {
  ResumeGame();
  PausePanel->SetActive(false);
}

// A level can end in the moment before time stops. Its panel then has to be usable, and waits on game time.
void StoryPausePanel::CloseForResult() {
  if (PausePanel->IsActive()) OnClick_PauseBtnClose();
}

void StoryPausePanel::OnClick_RestartBtn() {
  ResumeGame();
  Scenes::Reload();
}

void StoryPausePanel::OnClick_HomeBtn() {
  if (goingHome_.IsRunning()) return;
  // First, so that it cannot undo the ad's own stopping of time.
  ResumeGame();
  AdsManager::instance->DestroyBanner();
  AdsManager::instance->ShowInterstitialAd();
  // The panel stays as it is until the menu comes: nothing may undo the departure, nor start another.
  goingHome_ =
      StartRoutine(Extension::WaitAndCall(0.3f, [hold = PressHold::Take()] { Scenes::Load(SceneName::kMenu); }));
}

void StoryPausePanel::PauseGame() { Time::SetScale(0); }

void StoryPausePanel::ResumeGame() {
  pendingPause_.Stop();
  Time::SetScale(1);
}

}  // namespace Boltrix3D
