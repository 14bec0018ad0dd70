/*
 * Runs the day's treasure box from saved preferences. On start it clears the progress if the date
 * has changed, loads or draws the tiers, and fills the cards. A card's button shows a rewarded ad;
 * each ad watched counts toward the current tier, and the one that completes it pays the rewards
 * and moves on to the next. SaveProgress and BuildCards both work from the fields, so these must
 * be up to date before either runs.
 */
#include "Menu/DailyGiftTreasure/DailyGiftboxPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <sstream>

#include "Ads/AdsManager.h"
#include "Ads/DebugLogger.h"
#include "Core/Effects/RewardAnimation.h"
#include "Core/PlayerData.h"
#include "Core/Wallet.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/Random.h"
#include "Menu/Core/WholeNumber.h"
#include "Menu/DailyGiftTreasure/DailyReset.h"
#include "Platform/Analytics.h"
#include "Platform/Log.h"
#include "Platform/PreferenceStore.h"

namespace Boltrix3D {

namespace {

constexpr IntPreference kAdsWatched{"CurrentDailyTreausreboxRewardCurrentTreausreboxWatchedAd"};
constexpr IntPreference kTiersClaimed{"CurrentRewardIndex"};
constexpr StringPreference kTodaysTiers{"SelectedDailyRewards"};
constexpr int kFlyingIcons = 10;
// Bounds the count read from a saved game: 100 or more is taken for damage and becomes 0.
constexpr int kMostAdsForATier = 100;

// Any other type pays nothing and plays no animation.
void Grant(const DailyBoonusRewardData& reward) {
  switch (reward.type) {
    case HintType::MagnetHint:
    case HintType::AddHoleHint: RewardItem{reward.type, reward.amount}.AddToStock(); break;
    case HintType::Coins: Wallet::AddCoins(reward.amount); break;
    default: return;
  }
  RewardAnimation::Instance->PlayRewardAnimation(kFlyingIcons, reward.type);
}

void ReportClaim() {
  const auto text = [](const IntPreference& value) { return std::to_string(value.Get()); };
  Host::services().analytics->LogEvent("daily_treasure_claimed",
                                       {{"level_number", text(PlayerData::CurrentLevel)},
                                        {"addHole_hints", text(PlayerData::CurrentAddHoleHints)},
                                        {"magnet_hints", text(PlayerData::CurrentMagnetHints)},
                                        {"AddBucket_hints", text(PlayerData::CurrentAddBucketHints)},
                                        {"app_version", Host::services().settings.version}});
}

}  // namespace

void DailyGiftboxPanel::OnAdWatchedSuccessfully(const DailyRewardDayData& tier) {
  // For a tier of 3 ads, the first two only raise the count; the third pays, and the next tier
  // starts again from 0.
  if (++claimedAd >= tier.watchAdCounter) {
    for (const DailyBoonusRewardData& reward : tier.dailyBoonusRewardDatas) Grant(reward);
    claimedAd = 0;
    ++currentRewardIndex;
    // Reads the hint counts as they are now, so it comes after the grants.
    ReportClaim();
  }
  SaveProgress();
  BuildCards();
}

void DailyGiftboxPanel::OnStart() {
  if (DailyReset::TreasureBoxHasNewDay()) {
    // Nothing has been loaded yet, so the fields still hold their initial zeros and this clears
    // the saved progress.
    SaveProgress();
    Host::Preferences().DeleteKey(kTodaysTiers.key);
  }
  claimedAd = IndexOrZero(kAdsWatched.Get(), kMostAdsForATier);
  // One more than the tiers, because 4 is a valid count: all are claimed. A saved 5 becomes 0.
  currentRewardIndex = IndexOrZero(kTiersClaimed.Get(), kTiersADay + 1);
  LoadTiers();
  // A missing list, or one that lost an entry in loading, is replaced as a whole.
  if (std::ssize(selectedRewardIndices) < kTiersADay) DrawTiers();
  BuildCards();
}

// Shuffles the indices of the whole table and keeps the first four, so no tier comes twice in a
// day. With too small a table the selection stays empty and BuildCards fills no card.
void DailyGiftboxPanel::DrawTiers() {
  selectedRewardIndices.clear();
  std::vector<int> pool(AllTiers().size());
  if (std::ssize(pool) < kTiersADay)
    return Log::Error("Not enough rewards defined in DailyBonusReward! Need at least 4 rewards in rewardData list.");
  std::iota(pool.begin(), pool.end(), 0);
  Random::Shuffle(pool);
  selectedRewardIndices.assign(pool.begin(), pool.begin() + kTiersADay);
  kTodaysTiers.Set(fmt::format("{}", fmt::join(selectedRewardIndices, ",")));
}

void DailyGiftboxPanel::LoadTiers() {
  std::istringstream parts(kTodaysTiers.Get());
  for (std::string part; std::getline(parts, part, ',');) {
    // A part that is no number becomes -1 and is dropped like an index outside the table.
    const int index = ParseWholeNumber(part).value_or(-1);
    if (index >= 0 && index < std::ssize(AllTiers())) selectedRewardIndices.push_back(index);
  }
}

void DailyGiftboxPanel::SaveProgress() const {
  kAdsWatched.Set(claimedAd);
  kTiersClaimed.Set(currentRewardIndex);
}

void DailyGiftboxPanel::BuildCards() {
  using enum DailyTreasureRewardView::State;
  for (int i = 0; i < std::min(std::ssize(rewardPanels), std::ssize(selectedRewardIndices)); ++i) {
    const DailyRewardDayData& tier = AllTiers()[selectedRewardIndices[i]];
    const DailyTreasureRewardView& card = *rewardPanels[i];
    // The ads watched so far count toward the current chest only; a locked one has had none of its own.
    const int adsWatched = i == currentRewardIndex ? claimedAd : 0;
    card.Show(i + 1, tier, adsWatched, i < currentRewardIndex ? Claimed : i == currentRewardIndex ? Current : Locked);
    // The cards are filled again after each ad; without this, handlers would pile up and one click
    // would ask for several ads.
    card.watchAdBtn->clicked.Unsubscribe(*this);
    card.watchAdBtn->OnClick(*this, [this, i, tier] { OnWatchAdClicked(i, tier); });
  }
}

void DailyGiftboxPanel::OnWatchAdClicked(int panelIndex, const DailyRewardDayData& tier) {
  DebugLogger::Log("Showing ad for panel {}", panelIndex);
  // The ad may end after the panel is gone, so the callback holds a Ref to test and its own copy
  // of the tier.
  AdsManager::instance->ShowRewardedAd([self = Ref(*this), tier] {
    if (self) self->OnAdWatchedSuccessfully(tier);
  });
}

}  // namespace Boltrix3D
