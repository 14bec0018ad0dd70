#include "Menu/MenuTest.h"

namespace Boltrix3D {

namespace {

class DailyRewardTest : public MenuTest {
 protected:
  static constexpr int kNothing = 0;

  // Restarts the game and claims what is on offer; returns that day, counted from 1.
  int ClaimAt(Moment now) {
    RestartInMenuAt(now);
    return Claim();
  }
  int Claim() {
    Press("OnClick_DailyRewardBtn");
    if (!CanPress("OnCollect")) return kNothing;
    Press("OnCollect");
    Press("OnClick_GetItButton");
    return Store().GetInt("CurrentDayKey") + 1;
  }
  void StoreStreak(const char* date, int day, const char* claimedDays) {
    Store().SetString("ClaimedDateKey", date);
    Store().SetInt("CurrentDayKey", day);
    Store().SetString("ClaimedDays", claimedDays);
  }
};

TEST_F(DailyRewardTest, SevenDaysOverTheYearsEndPayTheTableAndStartAgain) {
  for (int day = 0; day < 7; ++day) EXPECT_EQ(ClaimAt(At(2027, 12, 28) + std::chrono::days(day)), day + 1);
  EXPECT_EQ(Coins(), 300 + 30 + 50 + 70 + 90 + 70);
  EXPECT_EQ(PlayerData::CurrentAddHoleHints.Get(), 3 + 1);
  EXPECT_EQ(PlayerData::CurrentMagnetHints.Get(), 3 + 2);
  EXPECT_EQ(PlayerData::CurrentHammerHints.Get(), 3 + 4);
  EXPECT_EQ(Store().GetString("ClaimedDays"), R"({"days":[0,1,2,3,4,5,6]})");
  EXPECT_EQ(ClaimAt(At(2028, 1, 4)), 1);
}

TEST_F(DailyRewardTest, CountsCalendarDaysNotHours) {
  const struct {
    const char* what;
    Moment now;
    int day;
  } kVisits[] = {{"just before midnight", At(2027, 1, 31, 23, 59), 1},
                 {"just after, in a new month", At(2027, 2, 1, 0, 0), 2},
                 {"late on the same day", At(2027, 2, 1, 23, 58), kNothing},
                 {"with the clock set back", At(2027, 1, 20), kNothing},
                 {"with the clock right again", At(2027, 2, 2), 3},
                 {"after a missed day", At(2027, 2, 4, 0, 1), 1},
                 {"on the eve of summer time", At(2027, 3, 27, 23, 30), 1},
                 {"after the hour that was skipped", At(2027, 3, 28, 3, 0), 2},
                 {"in the hour that comes twice", At(2027, 10, 31, 2, 50), 1},
                 {"in that hour again", At(2027, 10, 31, 2, 10), kNothing}};
  for (const auto& [what, now, day] : kVisits) EXPECT_EQ(ClaimAt(now), day) << what;
}

TEST_F(DailyRewardTest, AnAdDoublesTheRewardOnlyWhenWatchedToTheEnd) {
  StoreStreak("12/31/2026 08:00:00", 5, R"({"days":[0,1,2,3,4,5]})");
  EnterMenu();
  Press("OnClick_DailyRewardBtn");
  driver().SetAudience(Audience::ClosesEarly);
  WatchAd("OnCollect2x");
  EXPECT_EQ(Coins(), 300);

  driver().SetAudience(Audience::WatchesToTheEnd);
  WatchAd("OnCollect2x");
  EXPECT_EQ(Coins(), 440);
  EXPECT_EQ(Hints(), 12 + 8);
  EXPECT_TRUE(IsShown("140"));
  EXPECT_TRUE(CanPress("OnClick_GetItButton"));
}

TEST_F(DailyRewardTest, APayingAdLiftsOntoItsWholeOfferWhichTakesNoPressUntilTheDoubledRewardIsPaid) {
  RestartInMenuAt(At(2027, 3, 1));
  Press("OnClick_DailyRewardBtn");
  driver().Press("OnCollect2x");
  ASSERT_TRUE(SeeAdThrough());
  const Object& panel = *Hub().dailyRewardsPanel;
  for (int frame = 0; Coins() == 300 && frame < 120; ++frame) {
    EXPECT_TRUE(panel.IsActive() && !IsShown("All done for today. See you tomorrow!")) << frame;
    EXPECT_THAT(PressableButtons(), testing::IsEmpty()) << frame;
    driver().Step();
  }
  EXPECT_EQ(Coins(), 300 + 2 * 30);
  driver().Wait(0.5);
  EXPECT_FALSE(panel.IsActive());
  EXPECT_TRUE(CanPress("OnClick_GetItButton"));
}

TEST_F(DailyRewardTest, JunkInTheSavedStreakLeavesADayToClaim) {
  const struct {
    const char* date;
    int day;
    const char* claimedDays;
    int offered;
  } kSaves[] = {{"soon", 3, R"({"days":[0]})", 1},   {"02/31/2027 08:00:00", 3, "", 1},
                {"12/31/2026 08:00:00", -1, "", 1},  {"12/31/2026 08:00:00", 2147483647, "", 1},
                {"01/01/2027 08:00:00", 7, "", 1},   {"12/31/2026 08:00:00", 1, "{\"days\":[", 3},
                {"12/31/2026 08:00:00", 1, "[]", 3}, {"12/31/2026 08:00:00", 1, R"({"days":[2,1e99]})", 3}};
  EnterMenu();
  for (const auto& [date, day, claimedDays, offered] : kSaves) {
    StoreStreak(date, day, claimedDays);
    ASSERT_EQ(Claim(), offered) << date << " " << day << " " << claimedDays;
  }
}

}  // namespace

}  // namespace Boltrix3D
