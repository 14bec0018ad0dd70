/*
 * Gives one random gift for each rewarded ad, up to a daily limit from the configuration. Starting
 * the component restores today's count and sets up the pop-up. An ad watched is counted at once,
 * draws a row and opens the claim panel; the claim button then pays that row. _currentDataSmall
 * links the two steps: the ad fills it and the claim empties it, so a draw is paid once.
 */
#include "Menu/DailyGiftTreasure/DailyGiftboxPanel_Small.h"

#include <fmt/format.h>

#include <algorithm>

#include "Ads/AdsManager.h"
#include "Core/ActionManager.h"
#include "Core/Effects/RewardAnimation.h"
#include "Core/Extension.h"
#include "Core/PlayerData.h"
#include "Core/Wallet.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/Random.h"
#include "Menu/DailyGiftTreasure/DailyReset.h"
#include "Platform/Analytics.h"

namespace Boltrix3D {

namespace {

constexpr IntPreference kSmallBoxAdsWatched{"ClaimedGiftbox"};
constexpr float kClaimPanelLingers = 1;

}  // namespace

void DailyGiftboxPanel_Small::OnEnable() {
  Listen(closePanelBtn->clicked, &DailyGiftboxPanel_Small::HidePanel);
  Listen(watchAdBtn->clicked, &DailyGiftboxPanel_Small::OnWatchAdClicked);
  Listen(claimAdClicked->clicked, &DailyGiftboxPanel_Small::ClaimBtnClicked);
}

void DailyGiftboxPanel_Small::OnStart() {
  // Must come before the count is read below, or yesterday's would be used.
  if (DailyReset::FreeGiftHasNewDay()) kSmallBoxAdsWatched.Set(0);
  // A negative limit becomes 0, which also keeps the bounds of the clamp in order.
  limitAd = std::max(0, AdsManager::instance->_firebaseJsonData.extra.FreeGiftTreasureLimit);
  claimedAd = std::clamp(kSmallBoxAdsWatched.Get(), 0, limitAd);
  // Below that level the pop-up's texts, button and mark are left as they were.
  if (PlayerData::CurrentLevel.Get() >= kFirstLevel) SetUpTreasurePopup();
}

void DailyGiftboxPanel_Small::SetUpTreasurePopup() const {
  const bool available = claimedAd < limitAd;
  adCounter->SetText(fmt::format("{}/{}", claimedAd, limitAd));
  normalText->SetActive(available);
  adLimitReachedText->SetActive(!available);
  watchAdBtn->interactable = available;
  notification->SetActive(available);
}

void DailyGiftboxPanel_Small::OnWatchAdClicked() {
  // Checks the limit again at the click and, if it is reached, only refreshes the pop-up.
  if (claimedAd >= limitAd) return SetUpTreasurePopup();
  AdsManager::instance->ShowRewardedAd([self = Ref(*this)] {
    if (self) self->OnAdWatchedSuccessfully();
  });
}

void DailyGiftboxPanel_Small::OnAdWatchedSuccessfully() {
  // Saved when the ad ends, not when the gift is claimed.
  kSmallBoxAdsWatched.Set(++claimedAd);
  const auto& entries = bonusRewardSmall.rewardData;
  _currentDataSmall = entries.at(Random::Below(static_cast<int>(entries.size())));
  // Needs a row with at least one reward; further ones are ignored.
  const DailyBoonusRewardData_Small& reward = _currentDataSmall.dailyBoonusRewardDatas.front();
  claimPanel->SetActive(true);
  claimImage->sprite = reward.icon;
  claimRewardAmount->SetText(reward.amountRewardText);
  claimAdClicked->interactable = true;
  SetUpTreasurePopup();
  Host::services().analytics->LogEvent("treasure_received",
                                       {{"level_number", std::to_string(PlayerData::CurrentLevel.Get())},
                                        {"reward_type", std::string(NameOf(reward.type))},
                                        {"app_version", Host::services().settings.version}});
}

void DailyGiftboxPanel_Small::ClaimBtnClicked() {
  // Takes the draw out of the field before paying, so a second click finds it empty and returns.
  // The local copy keeps `reward` valid to the end of the method.
  const DailyRewardDayData_Small drawn = std::exchange(_currentDataSmall, {});
  if (drawn.dailyBoonusRewardDatas.empty()) return;
  const DailyBoonusRewardData_Small& reward = drawn.dailyBoonusRewardDatas.front();
  claimAdClicked->interactable = false;
  RewardAnimation::Instance->PlayRewardAnimation(reward.amount, reward.type);
  // The action carries a type but no amount. Whatever has no stock is paid as coins.
  if (PlayerData::StockOf(reward.type)) {
    ActionManager::IncreaseHintCountAction.Raise(reward.type);
  } else {
    Wallet::AddCoins(reward.amount);
  }
  StartRoutine(Extension::WaitAndCall(kClaimPanelLingers, [this] { claimPanel->SetActive(false); }));
}

}  // namespace Boltrix3D
