#pragma once

#include "Game/UI/WinPanel.h"

namespace Boltrix3D {

// The win panel of a main level. It opens just before the stored level advances, and so acts on the new one.
class GameWinPanel : public WinPanel {
 public:
  Ref<Object> nextBtn;  // goes on at once, but only where the wait would lead anyway

  static bool ShouldLoadStoryLevel();
  static std::string GetNextSceneAfterGame();

 private:
  std::string NextScene() const override { return GetNextSceneAfterGame(); }
  void OnPaid() override;
};

}  // namespace Boltrix3D
