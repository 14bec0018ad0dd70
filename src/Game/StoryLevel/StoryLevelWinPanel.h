#pragma once

#include "Core/Effects/RewardAnimation.h"
#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Game/UI/WinPanel.h"

namespace Boltrix3D {

// The win panel of a story level, which always leads back to the main levels.
class StoryLevelWinPanel : public WinPanel {
 public:
  Ref<Label> scoreText;  // the player's coins

  // "Test Coin": shows a developer the coins' flight, and pays nothing.
  static void TestCoin() { RewardAnimation::Instance->PlayParticle(); }

 private:
  void OnEnable() override {
    WinPanel::OnEnable();
    ShowCoins();
  }
  void OnPaid() override { ShowCoins(); }
  std::string NextScene() const override { return SceneName::kGame; }
  Clock IndicatorClock() const override { return Clock::Real; }

  void ShowCoins() const { scoreText->SetText(std::to_string(PlayerData::CurrentPlayerCoins.Get())); }
};

}  // namespace Boltrix3D
