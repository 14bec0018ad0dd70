#include "Game/Hint/AddHintPanel.h"

#include <algorithm>

#include "Ads/AdsManager.h"
#include "Core/ActionManager.h"
#include "Core/PlayerData.h"
#include "Core/Text/BoltrixTable.h"
#include "Engine/Input/PressHold.h"
#include "Game/UI/GameUIHandler.h"
#include "Platform/Log.h"

namespace Boltrix3D {

namespace {

// In the order of HintType.
constexpr const char* kTypeNames[] = {"AddBucketHint", "MagnetHint", "AddHoleHint", "Coins",
                                      "None",          "HammerHint", "BucketHint"};

}  // namespace

void AddHintPanel::OnEnable() {
  watchAdBtn->SetActive(AdsManager::instance->IsCurrentPlaterformAdsEnabled());
  Listen(ActionManager::OnHintAdWatched, &AddHintPanel::GiveHintBasedOnSelection);

  const auto data = std::ranges::find(allHintsData, currentHintType, &HintData::hintType);
  if (data == allHintsData.end())
    return Log::Warning("No hint data found for hint type: {}", kTypeNames[static_cast<int>(currentHintType)]);
  currentHintData = *data;
  hintImage->sprite = data->hintSprite;
  hintPriceText->SetText(std::to_string(data->hintCost));
  hintTitleText->SetText(BoltrixTable::Text(data->hintTitle));
  descriptionText->SetText(BoltrixTable::Text(data->localizationString,
                                              fmt::format("Missing translation for '{}'", data->localizationString)));
}

void AddHintPanel::OnClickPurchaseBtn() {
  if (_isButtonOnCooldown || !gameUIHandlerRef->ChargeOrOpenShop(currentHintData.hintCost)) return;
  if (_isLogEnable)
    Log::Info("[AddHintPanel, Line Number: 77] Player Coins Reduced: {} and Coins: {}", currentHintData.hintCost,
              PlayerData::CurrentPlayerCoins.Get());
  GiveHintBasedOnSelection();
}

void AddHintPanel::OnClickPurchaseBucketWithAdButton() {
  AdsManager::instance->ShowRewardedAd(ActionManager::OnHintAdWatched.CurrentHandlers());
}

void AddHintPanel::OnClickCloseButton() { ActionManager::DisableGamePanelAction.Raise(GamePanels::AddHintPanel); }

void AddHintPanel::GiveHintBasedOnSelection() {
  if (std::exchange(_isButtonOnCooldown, true)) return;
  Grant(currentHintType);
}

// The offer stays in sight, taking no press, until the hint is in stock, and then leaves: so the badge is next seen
// with its new count. A task, because its cooldown outlasts the closing of the panel.
Task<> AddHintPanel::Grant(HintType type) {
  // Until the hint is in stock, a press would find none, or buy it again.
  PressHold::Handle hold = PressHold::Take();
  co_await Wait::Seconds(0.2f, Clock::Real);
  GameUIHandler& hub = *gameUIHandlerRef;
  if (_isLogEnable) Log::Info("[AddHintPanel, Line Number: 62] Purchased Hint Called");
  try {
    if (PlayerData::StockOf(type)) ActionManager::IncreaseHintCountAction.Raise(type);
    if (type == HintType::AddBucketHint) hub.OnClick_AddBucketButton();
    ActionManager::DisableGamePanelAction.Raise(GamePanels::AddBucketPanel);
    hold.reset();
    co_await Wait::Seconds(1, Clock::Real);
  } catch (const std::exception& error) {
    Log::Error("[AddHintPanel, Line Number: 121] Error In Giving Hint: {}", error.what());
  }
  _isButtonOnCooldown = false;
}

}  // namespace Boltrix3D
