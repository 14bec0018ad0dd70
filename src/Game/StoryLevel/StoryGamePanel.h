#pragma once

#include "Game/StoryLevel/StoryLevelWinPanel.h"

namespace Boltrix3D {

// Marks the panel that a lost story level shows.
class StoryFailPanel : public Component {};

// Turns the end of a story level into its panel. A win is final; a fail can still be overtaken by screws in the air.
class StoryGamePanel : public Component {
 public:
  Ref<StoryLevelWinPanel> gameWinPanel;
  Ref<Object> stoFailPanel;

  void OnStoryLevelRetry();

 private:
  void OnEnable() override;
  void OnUpdate() override;

  void OnStoryLevelWin();
  void OnStoryLevelFail();
};

}  // namespace Boltrix3D
