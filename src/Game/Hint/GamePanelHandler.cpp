/*
 * Turns the announced gains and uses of hints into stored counts and a refreshed hint bar. Both go
 * through ChangeStock, which writes the stock first, then redraws the counters and pops the badge
 * of the type that changed.
 */
#include "Game/Hint/GamePanelHandler.h"

#include "Core/ActionManager.h"
#include "Core/PlayerData.h"
#include "Core/SoundHandler.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

void GamePanelHandler::OnEnable() {
  Listen(ActionManager::DecreaseHintCountAction, &GamePanelHandler::DecreaseHintCount);
  Listen(ActionManager::IncreaseHintCountAction, &GamePanelHandler::IncreaseHintCount);
}

void GamePanelHandler::IncreaseHintCount(HintType type) {
  SoundHandler::Instance->PlaySound(SoundType::Powerup);
  ChangeStock(type, 1);
}

void GamePanelHandler::ChangeStock(HintType type, int amount) const {
  if (const IntPreference* stock = PlayerData::StockOf(type)) stock->Add(amount);
  ShowCounts();
  for (const Counter& counter : counters) {
    if (counter.hintType != type) continue;
    // The pop is on the label's parent, because the label itself is switched off when the count
    // reaches zero.
    Object& badge = *counter.countText->object().Parent();
    badge.SetLocalScale(1.6f);
    Tweens::Scale(badge, 1, 0.3f).Eased(Ease::OutBack);
  }
}

void GamePanelHandler::ShowCounts() const {
  for (const Counter& counter : counters) {
    // Each counter must be of a type that has a stock, as the pointer is used without a test.
    const int count = PlayerData::StockOf(counter.hintType)->Get();
    counter.countText->SetText(std::to_string(count));
    counter.countText->object().SetActive(count > 0);
    counter.plusImage->SetActive(count <= 0);
  }
}

}  // namespace Boltrix3D
