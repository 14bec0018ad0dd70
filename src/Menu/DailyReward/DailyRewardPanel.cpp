/*
 * Lets the player collect the current day of the login streak once, plain or doubled by an ad. A
 * plain claim goes straight to CollectReward; a doubled one goes through the ad and Give2XReward,
 * which waits briefly first. Both end in CollectReward, which pays, marks the day as claimed and
 * opens the success panel. Refresh then brings the buttons and day cells in line with streak_ and
 * doubling_.
 */
#include "Menu/DailyReward/DailyRewardPanel.h"

#include "Ads/AdsManager.h"
#include "Core/ActionManager.h"
#include "Core/Extension.h"
#include "Core/Wallet.h"
#include "Engine/Input/PressHold.h"
#include "Platform/Log.h"

namespace Boltrix3D {

namespace {

// Lets the ad leave the screen before the reward appears.
constexpr float kPauseAfterAd = 0.5f;

// Scales coins and hints alike: with a multiplier of 2, 50 coins and 1 hint become 100 and 2.
// Parts that are zero or have no type are skipped.
void Pay(const DailyReward& reward, int multiplier) {
  if (const int coins = reward.coinAmount * multiplier; coins > 0) {
    Wallet::AddCoins(coins);
    Log::Info("[DailyRewardPanel, Line Number: 123] Adding coins: {}", coins);
  }
  const auto payHints = [&](HintType type, int count, int logTag) {
    if (type == HintType::None || count <= 0) return;
    RewardItem{type, count * multiplier}.AddToStock();
    Log::Info("[DailyRewardPanel, Line Number: {}] Adding hints: {} for type {}", logTag, count * multiplier,
              NameOf(type));
  };
  payHints(reward.hintType, reward.hintCount, 132);
  payHints(reward.hintType2, reward.hintCount2, 141);
}

}  // namespace

void DailyRewardPanel::OnCollect() { CollectReward(1); }

void DailyRewardPanel::OnCollect2x() {
  // The action's handlers, among them Give2XReward from OnEnable, serve as the ad's callback.
  AdsManager::instance->ShowRewardedAd(ActionManager::OnDailyRewardAdWatched.CurrentHandlers());
}

void DailyRewardPanel::OnClick_GetItButton() {
  ActionManager::DisableMenuPanelAction.Raise(MenuPanels::DailyRewardSuccessPanel);
}

void DailyRewardPanel::OnClick_ClosePanelButton() {
  ActionManager::DisableMenuPanelAction.Raise(MenuPanels::DailyRewardPanel);
}

void DailyRewardPanel::OnEnable() {
  collect2xButton->object().SetActive(AdsManager::instance->IsCurrentPlaterformAdsEnabled());
  Listen(ActionManager::OnDailyRewardAdWatched, &DailyRewardPanel::Give2XReward);
  // The streak is loaded with the number of days in the reward table.
  streak_ = LoginStreak::Load(static_cast<int>(dailyRewards.size()));
  Refresh();
}

void DailyRewardPanel::Give2XReward() {
  // Set before the wait, so that a Refresh during it keeps both buttons inert.
  doubling_ = true;
  // The offer stays in sight as it was, inert, until the doubled reward is paid: nothing may leave the menu before.
  doubleClaimRunner->StartRoutine(Extension::WaitAndCall(kPauseAfterAd, [self = Ref(*this), hold = PressHold::Take()] {
    if (self) self->CollectReward(2);
  }));
}

void DailyRewardPanel::CollectReward(int multiplier) {
  // Cleared even if nothing is paid below, so that a later Refresh can offer claims again.
  doubling_ = false;
  // Read before Claim changes the streak, so that the payment and the pictures are of the same
  // day.
  const int day = streak_.currentDay;
  if (streak_.IsClaimed(day)) return;
  // For a day outside the table, at() throws here, before anything is paid or marked.
  Pay(dailyRewards.at(day), multiplier);
  streak_.Claim();
  ActionManager::EnableMenuPanelAction.Raise(MenuPanels::DailyRewardSuccessPanel);
  ActionManager::DisableMenuPanelAction.Raise(MenuPanels::DailyRewardPanel);
  successPanelMiddleRewardImageContainer->Show(dailyBonusDayViews.at(day)->Pictures(multiplier));
  Refresh();
}

void DailyRewardPanel::SetClaimable(bool claimable) const {
  collectBtn->interactable = collect2xButton->interactable = claimable;
}

void DailyRewardPanel::Refresh() const {
  const bool claimed = streak_.IsClaimed(streak_.currentDay);
  // Opened again before a doubled claim has arrived, the panel offers no plain claim that would take its place.
  SetClaimable(!claimed && !doubling_);
  for (const Ref<Button>& button : {collectBtn, collect2xButton})
    TintAll(button->object(), claimed ? claimedColor : kWhite);
  for (int day = 0; day < std::ssize(dailyBonusDayViews); ++day) {
    const DailyBonusDayView& view = *dailyBonusDayViews[day];
    // Tested before the current day, so that today's cell shows as claimed once it is collected.
    if (streak_.IsClaimed(day)) {
      view.SetClaimed();
    } else if (day == streak_.currentDay) {
      view.SetCurrentDay();
    } else {
      view.SetUnclaimed();
    }
  }
}

}  // namespace Boltrix3D
