/*
 * Works out from three saved preferences which day is on offer today, and writes them back on a
 * claim. Load accepts the saved day only if it fits the table and the last claim was no earlier
 * than yesterday; otherwise it deletes all three keys. Claim records whatever day Load left in
 * currentDay.
 */
#include "Menu/DailyReward/LoginStreak.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Runtime/Host.h"
#include "Game/Level/JsonField.h"
#include "Menu/Core/SavedDates.h"
#include "Platform/PreferenceStore.h"

namespace Boltrix3D {

namespace {

constexpr std::string_view kClaimedDateKey = "ClaimedDateKey", kCurrentDayKey = "CurrentDayKey",
                           kClaimedDaysKey = "ClaimedDays";

// Empty unless the text is a list of days up to `lastClaimedDay`.
std::vector<int> ParseClaimedDays(std::string_view json, int lastClaimedDay) {
  try {
    std::vector<int> days;
    for (const JsonField& day : JsonField::Parse(json).ItemsOf("days", lastClaimedDay + 1))
      days.push_back(day.Whole(0, lastClaimedDay));
    return days;
  } catch (const std::runtime_error&) {
    return {};
  }
}

}  // namespace

LoginStreak LoginStreak::Load(int daysInTable) {
  PreferenceStore& store = Host::Preferences();
  if (!store.HasKey(kClaimedDateKey)) return {};
  const auto lastClaimedDate = SavedDates::ParseDay(store.GetString(kClaimedDateKey));
  const int lastClaimedDay = store.GetInt(kCurrentDayKey);
  if (lastClaimedDate && lastClaimedDay >= 0 && lastClaimedDay < daysInTable) {
    // Below 0 the clock was set back, which must neither pay again nor cost the streak.
    const auto daysSince = (SavedDates::Today() - *lastClaimedDate).count();
    // Day 2 claimed yesterday puts day 3 on offer; claimed today, day 2 stays. In a table of 7,
    // day 6 claimed yesterday gives 7, which fails the next check, so the streak starts again.
    const int day = daysSince == 1 ? lastClaimedDay + 1 : lastClaimedDay;
    if (daysSince <= 1 && day < daysInTable)
      return {day, ParseClaimedDays(store.GetString(kClaimedDaysKey), lastClaimedDay)};
  }
  for (const std::string_view key : {kClaimedDateKey, kCurrentDayKey, kClaimedDaysKey}) store.DeleteKey(key);
  return {};
}

bool LoginStreak::IsClaimed(int day) const { return std::ranges::count(claimedDays, day) > 0; }

void LoginStreak::Claim() {
  claimedDays.push_back(currentDay);
  PreferenceStore& store = Host::Preferences();
  store.SetString(kClaimedDaysKey, fmt::format(R"({{"days":[{}]}})", fmt::join(claimedDays, ",")));
  store.SetInt(kCurrentDayKey, currentDay);
  // Load looks for this key first, so on a first claim the other two count for nothing until it is
  // written.
  store.SetString(kClaimedDateKey, SavedDates::GeneralNow());
}

}  // namespace Boltrix3D
