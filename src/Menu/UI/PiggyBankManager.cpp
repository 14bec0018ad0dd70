/*
 * Shows the saved coins against the bank's limit and pays out when a full bank is broken. The
 * saved count is read once, in OnStart; after that the panel works from _currentCoins, and a break
 * sets both to 0.
 */
#include "Menu/UI/PiggyBankManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/PlayerData.h"
#include "Core/SoundHandler.h"
#include "Core/Wallet.h"

namespace Boltrix3D {

void PiggyBankManager::BreakPiggyBank() {
  // A second press after the pay-out finds 0 coins and pays nothing.
  if (!IsFull()) return;
  particleAnimation->PlayCoinAnimation();
  SoundHandler::Instance->PlaySound(SoundType::HammerHit);
  Wallet::AddCoins(_coinsPerWin);
  PlayerData::PiggyBankCoins.Set(_currentCoins = 0);
  FlushPreferences();
  ShowBroken(true);
  Refresh();
}

void PiggyBankManager::OnStart() {
  _currentCoins = PlayerData::PiggyBankCoins.Get();
  breakButton->OnClick(*this, &PiggyBankManager::BreakPiggyBank);
  Refresh();
}

void PiggyBankManager::ShowBroken(bool broken) const {
  wholeBank->SetActive(!broken);
  brokenBank->SetActive(broken);
}

void PiggyBankManager::Refresh() const {
  // Clamped for display only: 1200 coins read 1000/1000.
  const int shown = std::clamp(_currentCoins, 0, _bankLimit);
  coinText->SetText(fmt::format("{}/{}", shown, _bankLimit));
  currentPiggyBankCoinsText->SetText(std::to_string(shown));
  piggySlider->SetValue(static_cast<float>(shown) / _bankLimit);
  breakButton->interactable = IsFull();
  breakButtonObjImage->color.a = breakButtonText->color.a = IsFull() ? 1 : 150 / 255.0f;
}

}  // namespace Boltrix3D
