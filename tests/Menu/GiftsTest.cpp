#include <nlohmann/json.hpp>

#include "Core/UI/Entrances/PopupAnimator_Advanced.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Runtime/Time.h"
#include "Menu/DailyGiftTreasure/DailyGiftboxPanel.h"
#include "Menu/DailyGiftTreasure/DailyGiftboxPanel_Small.h"
#include "Menu/DailyGiftTreasure/EndlessTreasurePanel.h"
#include "Menu/MenuTest.h"
#include "driver/Commands.h"

namespace Boltrix3D {

namespace {

using testing::AnyOf;

class GiftsTest : public MenuTest {
 protected:
  static constexpr const char *kOpenTreasure = "OnClick_OpenDailyRewardTreasureBtn",
                              *kOpenGift = "OnClick_OpenDailyLootBtn", *kOpenEndless = "OnClick_OpenEndlessTreasureBtn",
                              *kWatch = "OnWatchAdClicked";
  static constexpr const char* kTreasureAds = "CurrentDailyTreausreboxRewardCurrentTreausreboxWatchedAd";

  // Each watches one ad and returns how many that makes today.
  int VisitTreasureBox() {
    Press(kOpenTreasure);
    const bool fresh = Store().GetInt(kTreasureAds) + Store().GetInt("CurrentRewardIndex") == 0;
    treasureAds_ = fresh ? 1 : treasureAds_ + 1;
    WatchAd(kWatch);
    Press("OnClick_CloseDailyRewardTreasureBtn");
    return treasureAds_;
  }
  int VisitFreeGift() {
    Press(kOpenGift);
    WatchAd(kWatch);
    Press("ClaimBtnClicked");
    driver().Wait(0.6);
    Press("HidePanel");
    return Store().GetInt("ClaimedGiftbox");
  }

 private:
  int treasureAds_ = 0;
};

TEST_F(GiftsTest, EachStartsAfreshOnceADayWhicheverIsOpenedFirst) {
  // A game saved yesterday, with only the shared date.
  Store().SetString("LastGiftboxClaimDate", "2027-02-27T20:00:00.0000000+01:00");
  Store().SetInt("ClaimedGiftbox", 3);
  Store().SetInt("CurrentRewardIndex", 4);
  const struct {
    Moment now;
    bool giftFirst;
    int adsToday;
  } kVisits[] = {{At(2027, 2, 28, 9), true, 1},
                 {At(2027, 2, 28, 23, 58), false, 2},
                 {At(2027, 3, 1, 0, 0), false, 1},
                 {At(2027, 3, 1, 18), true, 2}};
  for (const auto& [now, giftFirst, adsToday] : kVisits) {
    RestartInMenuAt(now);
    EXPECT_EQ(giftFirst ? VisitFreeGift() : VisitTreasureBox(), adsToday);
    EXPECT_EQ(giftFirst ? VisitTreasureBox() : VisitFreeGift(), adsToday);
  }
  EXPECT_THAT(Store().GetString("LastGiftboxClaimDate"), testing::StartsWith("03/01/2027 00:00:"));
}

TEST_F(GiftsTest, TheTreasureBoxPaysATierAfterItsAdsAndKeepsCountOverARestart) {
  Store().SetString("LastGiftboxClaimDate", "01/01/2027 08:00:00");
  Store().SetString("SelectedDailyRewards", "0,1,2,7");
  Store().SetInt("CurrentRewardIndex", 3);
  for (const char* counter : {"0/3", "1/3", "2/3"}) {
    RestartInMenuAt(At(2027, 1, 1));
    Press(kOpenTreasure);
    EXPECT_TRUE(IsShown(counter));
    EXPECT_EQ(Coins(), 300);
    WatchAd(kWatch);
  }
  EXPECT_EQ(Coins(), 420);
  EXPECT_EQ(PlayerData::CurrentMagnetHints.Get(), 4);
  EXPECT_FALSE(CanPress(kWatch));
  EXPECT_TRUE(IsShown("All done for today. See you tomorrow!"));
}

TEST_F(GiftsTest, ALockedChestCountsNoneOfTheAdsWatchedForTheCurrentOne) {
  Store().SetString("LastGiftboxClaimDate", "01/01/2027 08:00:00");
  Store().SetString("SelectedDailyRewards", "7,6,0,3");
  Store().SetInt(kTreasureAds, 2);
  RestartInMenuAt(At(2027, 1, 1));
  Press(kOpenTreasure);
  for (const char* counter : {"2/3", "0/3", "0/1", "0/2"}) EXPECT_TRUE(IsShown(counter)) << counter;
}

TEST_F(GiftsTest, APressInTheMomentAfterAnAdClicksWhileTheRestOfTheSoundWaits) {
  EnterMenu();
  Press(kOpenTreasure);
  driver().Press(kWatch);
  ASSERT_TRUE(SeeAdThrough());
  driver().sounds().Take();
  driver().Press("OnClick_CloseDailyRewardTreasureBtn");
  EXPECT_TRUE(Host::IsAudioPaused());
  EXPECT_THAT(driver().sounds().Take(), testing::ElementsAre("ButtonClick"));
  EXPECT_FALSE(Find<DailyGiftboxPanel>().object().IsActive());
}

TEST_F(GiftsTest, AFreeGiftPaysOnceHoweverOftenItIsTappedUpToTheLimit) {
  EnterMenu();
  Press(kOpenGift);
  for (int gift = 1; gift <= 3; ++gift) {
    WatchAd(kWatch);
    const Vec2 claim = PressableButtons().at(0).centre;
    for (int tap = 0; tap < 3; ++tap) driver().Tap(claim);
    driver().Wait(1.2);
    EXPECT_EQ(Hints(), 12 + gift);
  }
  EXPECT_TRUE(IsShown("3/3"));
  EXPECT_FALSE(CanPress(kWatch));
}

TEST_F(GiftsTest, AFreeGiftsClaimStandsAloneAndTheGiftComesBackAfterIt) {
  EnterMenu();
  Press(kOpenGift);
  const auto& gift = Find<DailyGiftboxPanel_Small>();
  const auto giftSeen = [&gift] { return gift.closePanelBtn->IsRunning() || gift.watchAdBtn->IsRunning(); };
  ASSERT_TRUE(giftSeen());
  WatchAd(kWatch);
  ASSERT_TRUE(gift.claimPanel->IsActive());
  EXPECT_FALSE(giftSeen());
  Press("ClaimBtnClicked");
  driver().Wait(1.2);
  EXPECT_FALSE(gift.claimPanel->IsActive());
  EXPECT_TRUE(giftSeen());
}

TEST_F(GiftsTest, AFreeGiftsClaimIsWholeBeforeTheGameRunsAgainAfterItsAd) {
  EnterMenu();
  Press(kOpenGift);
  driver().Press(kWatch);
  ASSERT_TRUE(SeeAdThrough());
  // The ad has gone, and the game's clock still stands while it resumes.
  ASSERT_EQ(Time::Scale(), 0);
  while (Time::Scale() == 0) driver().Step();
  const auto& entrance = *Ref(Find<DailyGiftboxPanel_Small>().claimPanel->GetInChildren<PopupAnimator_Advanced>());
  ASSERT_FALSE(entrance.childContents.empty());
  for (const Ref<UIRect>& part : entrance.childContents)
    EXPECT_NEAR(part->object().LocalScale().x, 1, 0.01) << part->object().name;
}

TEST_F(GiftsTest, APrizeIsCheeredOnceFromWhenItIsFirstSeenThoughAnAdHeldTheGameThen) {
  // How often the fanfare was heard, by the driver's account, and how many pops of confetti are up.
  const auto cheers = [this] {
    const nlohmann::json state = RunCommand(driver(), "state");
    const auto pops = std::ranges::count_if(
        World::Root().AllInChildren<ParticleSystem>(),
        [](const Ref<ParticleSystem>& pop) { return pop->object().Parent()->name == "Confetti"; });
    return std::pair(std::ranges::count(state.at("sounds"), "UIRevive"), pops);
  };
  const struct {
    const char* prize;
    std::function<void()> open;  // until the prize is seen
  } kPrizes[] = {{"the free gift, under its ad",
                  [this] {
                    Press(kOpenGift);
                    driver().Press(kWatch);
                    ASSERT_TRUE(SeeAdThrough());
                  }},
                 {"the login reward, with no ad", [this] {
                    Press("OnClick_DailyRewardBtn");
                    driver().Press("OnCollect");
                  }}};
  for (const auto& [prize, open] : kPrizes) {
    Restart();
    EnterMenu();
    cheers();
    open();
    // The game's clock and sound stand for a moment after an ad; then the fanfare and the confetti come together.
    driver().Wait(1.2);
    EXPECT_EQ(cheers(), std::pair(1L, 2L)) << prize;
    driver().Wait(1.5);
    EXPECT_EQ(cheers(), std::pair(0L, 2L)) << prize;
  }
}

TEST_F(GiftsTest, TheEndlessTrackPaysOnCollectingAndWrapsOnConfirming) {
  PlayerData::CurrentEndlessTreasureIndex.Set(3);
  EnterMenu();
  auto& panel = Find<EndlessTreasurePanel>();
  panel.treasureShowData.rewardItems = {{HintType::Coins, 100}, {HintType::HammerHint, 2}};
  Press(kOpenEndless);
  Press("OnClick_CollectButton");
  EXPECT_EQ(PlayerData::CurrentHammerHints.Get(), 5);
  EXPECT_EQ(PlayerData::CurrentEndlessTreasureIndex.Get(), 3);
  EXPECT_FALSE(CanPress("OnClick_CollectButton"));
  Press("OnClick_GetItButton");
  Press("OnClick_CollectButton");
  Press("OnClick_GetItButton");
  EXPECT_EQ(Coins(), 400);
  EXPECT_EQ(PlayerData::CurrentEndlessTreasureIndex.Get(), 5);

  panel.treasureShowData.rewardItems.clear();
  Press("OnClick_CollectButton");
  EXPECT_FALSE(CanPress("OnClick_GetItButton"));
}

TEST_F(GiftsTest, JunkInTheSavedGameOpensUsablePanels) {
  const struct {
    int number;
    const char *date, *tiers;
  } kSaves[] = {{-7, "2027-01-01T08:00:00.0000000+00:00", "-1,99,x,,2"}, {2147483647, "2027-13-45T", "{"}};
  for (const auto& [number, date, tiers] : kSaves) {
    Restart();
    for (const char* key :
         {kTreasureAds, "CurrentRewardIndex", "ClaimedGiftbox", "Dartmaze_CurrentEndlessTreasureIndex",
          "Tilevane_SelectedAvatar", "Tilevane_SelectedFrame"})
      Store().SetInt(key, number);
    for (const char* key : {"LastGiftboxClaimDate", "LastTreasureBoxResetDate", "LastFreeGiftResetDate"})
      Store().SetString(key, date);
    Store().SetString("SelectedDailyRewards", tiers);
    EnterMenu();
    EXPECT_EQ(VisitTreasureBox(), 1);
    EXPECT_EQ(VisitFreeGift(), 1);
    for (const char* button : {kOpenEndless, "OnClick_CollectButton", "OnClick_GetItButton",
                               "OnClick_CloseEndlessTreasureBtn", "OnClick_ProfileBtn", "OnClickSave"})
      Press(button);
    EXPECT_EQ(PlayerData::CurrentEndlessTreasureIndex.Get(), 1);
    EXPECT_EQ(PlayerData::SelectedAvatarKey.Get(), 0);
  }
}

TEST_F(GiftsTest, TheTablesHoldOnlyWhatTheirPanelsPayAsShown) {
  using enum HintType;
  const DailyBonusReward treasure = DailyBonusReward::Load();
  EXPECT_GE(std::ssize(treasure.rewardData), DailyGiftboxPanel::kTiersADay);
  for (const DailyRewardDayData& tier : treasure.rewardData)
    for (const DailyBoonusRewardData& reward : tier.dailyBoonusRewardDatas)
      EXPECT_THAT(reward.type, AnyOf(Coins, MagnetHint, AddHoleHint));
  for (const DailyRewardDayData_Small& gift : DailyBonusReward_Small::Load().rewardData)
    EXPECT_EQ(gift.dailyBoonusRewardDatas.at(0).amount, 1);
  // A box would be shown as a hammer.
  for (const RewardItem& item : EndlessTreasureData::Load().rewardItems)
    EXPECT_THAT(item.rewardType, AnyOf(Coins, MagnetHint, AddHoleHint, HammerHint));
}

TEST_F(GiftsTest, ThePiggyBankBreaksOnlyWhenFullAndTheBalanceFollows) {
  PlayerData::PiggyBankCoins.Set(999);
  EnterMenu();
  Press("OnClick_PiggyBankBtn");
  EXPECT_TRUE(IsShown("999/1000"));
  EXPECT_FALSE(CanPress("BreakPiggyBank"));

  PlayerData::PiggyBankCoins.Set(1240);
  RestartInMenuAt(At(2027, 1, 1));
  Press("OnClick_PiggyBankBtn");
  EXPECT_TRUE(IsShown("1000/1000"));
  Press("BreakPiggyBank");
  driver().Wait(1.1);
  EXPECT_TRUE(IsShown("350"));
  EXPECT_EQ(PlayerData::PiggyBankCoins.Get(), 0);
  EXPECT_FALSE(CanPress("BreakPiggyBank"));
}

}  // namespace

}  // namespace Boltrix3D
