// HintHandler: choosing the hammer and swinging it. Strikes on different parts may overlap.

#include "Core/ActionManager.h"
#include "Core/PlayerData.h"
#include "Game/Hint/HintHandler.h"
#include "Platform/Log.h"

namespace Boltrix3D {

void HintHandler::OnClick_HammerHintButton() {
  SelectHammer(!isHammerSelected);
  Log::Info("Hammer {}", isHammerSelected ? "Selected" : "Unselected");
}

void HintHandler::SelectHammer(bool selected) {
  isHammerSelected = selected;
  if (hammerSelectionFX) hammerSelectionFX->SetActive(selected);
}

bool HintHandler::BeginStrike(Vec3 point) {
  if (PlayerData::CurrentHammerHints.Get() <= runningStrikes_) return false;
  ++runningStrikes_;
  ActionManager::OnHammerActive.Raise();

  // Off first, so that a hammer in mid-swing starts over.
  hammerObj->SetActive(false);
  hammerObj->SetPosition(point);
  CrackEffect->SetPosition(point);
  hammerObj->SetActive(true);
  return true;
}

void HintHandler::EndStrike() {
  DisableHammer();
  ActionManager::DecreaseHintCountAction.Raise(HintType::HammerHint);
  WithdrawStrike();
}

void HintHandler::WithdrawStrike() {
  if (--runningStrikes_ > 0) return;
  hammerObj->SetActive(false);
  ActionManager::OnHammerDeActive.Raise();
}

}  // namespace Boltrix3D
