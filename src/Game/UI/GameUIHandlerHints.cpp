// GameUIHandler: the hint bar. A press uses a hint that the player holds, and otherwise offers one.

#include "Core/ActionManager.h"
#include "Core/PlayerData.h"
#include "Game/Hint/AddHintPanel.h"
#include "Game/Hint/HintHandler.h"
#include "Game/UI/GameUIHandler.h"

namespace Boltrix3D {

void GameUIHandler::ListenToHintButtons() {
  Listen(holeHintBtn->clicked, &GameUIHandler::OnClick_HoleHintButton);
  // The magnet's handler takes a flag that a click can't supply, so the click goes through
  // UsePaidMagnet, which passes false.
  Listen(magnetHintBtn->clicked, &GameUIHandler::UsePaidMagnet);
  Listen(shuffleHintBtn->clicked, &GameUIHandler::OnClick_ShuffleHintButton);
  Listen(hammerHintBtn->clicked, &GameUIHandler::OnClick_HammerHintButton);
  Listen(bucketHintBtn->clicked, &GameUIHandler::OnClick_AddBucketButton);
}

int GameUIHandler::UnlockLevelOf(HintType type) {
  switch (type) {
    case HintType::AddBucketHint:
    case HintType::MagnetHint: return 4;
    case HintType::HammerHint: return 12;
    // Hints not named above get 0, which a level of 0 or more passes, so they are not held back.
    default: return 0;
  }
}

bool GameUIHandler::IsUnlocked(HintType type) {
  const int level = PlayerData::CurrentLevel.Get();
  // Level 1 has every hint open, whatever its unlock level. The hammer is thus open on level 1,
  // closed from 2 to 11, and open again from 12.
  return level == 1 || level >= UnlockLevelOf(type);
}

void GameUIHandler::CheckHintAvailalibility() const {
  for (const HintBtnData& data : allHintBtnData) {
    // This only opens hints. A button without a lock is left alone, and one still locked keeps the
    // state it already has.
    if (!data.lockImage || !IsUnlocked(data.hintType)) continue;
    data.middleHintImage->SetActive(true);
    data.countBarImage->SetActive(true);
    data.hintBtn->interactable = true;
    data.lockImage->SetActive(false);
    data.levelIndexBarText->SetActive(false);
  }
}

void GameUIHandler::OfferHint(HintType type) {
  // Set before the panel is shown, so that the type is in place when the panel is enabled.
  addHintPanelRef->currentHintType = type;
  EnablePanel(GamePanels::AddBucketPanel);
}

void GameUIHandler::OnClick_HoleHintButton() {
  Trace("[GameUIHandler, Line Number: 58] Hole hint button clicked.");
  if (PlayerData::CurrentAddHoleHints.Get() <= 0) return OfferHint(HintType::AddHoleHint);
  hintHandlerRef->OnClick_HoleHintButton();
}

void GameUIHandler::OnClick_MagnetHintButton(bool watchedAdForRevive) {
  // Revive passes true, which lets the magnet through even when the player holds none.
  if (PlayerData::CurrentMagnetHints.Get() <= 0 && !watchedAdForRevive) return OfferHint(HintType::MagnetHint);
  hintHandlerRef->OnClick_MagnetHintButton(watchedAdForRevive);
}

void GameUIHandler::OnClick_HammerHintButton() {
  if (PlayerData::CurrentHammerHints.Get() <= 0) return OfferHint(HintType::HammerHint);
  hintHandlerRef->OnClick_HammerHintButton();
}

void GameUIHandler::OnClick_AddBucketButton() {
  constexpr int kLastPosition = 4;
  // The index starts at 3, so two boxes can be added, at 3 and 4. It is then 5, and further
  // presses end here before a hint is offered.
  if (currentBucketIndex > kLastPosition) return Log::Info("All buckets are already added.");
  if (PlayerData::CurrentAddBucketHints.Get() <= 0) return OfferHint(HintType::AddBucketHint);
  // With no place for a box, the press ends before the index moves on or the hint is counted off.
  if (!hintHandlerRef->IsBucketPlaceable()) return;
  ActionManager::AddBucketAction.Raise(currentBucketIndex++);
  ActionManager::DecreaseHintCountAction.Raise(HintType::AddBucketHint);
}

}  // namespace Boltrix3D
