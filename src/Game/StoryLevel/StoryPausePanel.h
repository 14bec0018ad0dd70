#pragma once

#include "Core/UI/SettingToggles.h"

namespace Boltrix3D {

// The story scene's pause. Unlike the main mode's it stops time, once the panel has had a moment to come in.
class StoryPausePanel : public SettingToggles {
 public:
  Ref<Object> PausePanel;

  void OnClick_PauseBtn();
  void OnClick_PauseBtnClose();
  void OnClick_RestartBtn();
  void OnClick_HomeBtn();

  void PauseGame();
  // Also calls off a pause that has not taken effect yet.
  void ResumeGame();

 private:
  void OnEnable() override;

  void CloseForResult();

  RoutineHandle pendingPause_, goingHome_;
};

}  // namespace Boltrix3D
