/*
 * Tells each of two daily features, once per calendar day, that a new day has begun. Both go
 * through HasNewDay with their own key, date reader and current time; it compares the saved date
 * with today and, if they differ, saves the new one.
 */
#include "Menu/DailyGiftTreasure/DailyReset.h"

#include "Engine/Runtime/Host.h"
#include "Menu/Core/SavedDates.h"
#include "Platform/PreferenceStore.h"

namespace Boltrix3D::DailyReset {

namespace {

constexpr std::string_view kSharedKey = "LastGiftboxClaimDate";
constexpr std::string_view kTreasureBoxKey = "LastTreasureBoxResetDate", kFreeGiftKey = "LastFreeGiftResetDate";

bool HasNewDay(std::string_view ownKey, decltype(SavedDates::ParseDay) parse, const std::string& now) {
  PreferenceStore& store = Host::Preferences();
  // Both at once, before the shared date is overwritten.
  for (const std::string_view key : {kTreasureBoxKey, kFreeGiftKey})
    if (!store.HasKey(key)) store.SetString(key, store.GetString(kSharedKey));

  // An unreadable date parses to nullopt, which equals no day and so counts as a new one.
  if (parse(store.GetString(ownKey)) == SavedDates::Today()) return false;
  store.SetString(ownKey, now);
  store.SetString(kSharedKey, now);
  return true;
}

}  // namespace

bool TreasureBoxHasNewDay() { return HasNewDay(kTreasureBoxKey, SavedDates::ParseDay, SavedDates::GeneralNow()); }

bool FreeGiftHasNewDay() { return HasNewDay(kFreeGiftKey, SavedDates::ParseRoundTripDay, SavedDates::RoundTripNow()); }

}  // namespace Boltrix3D::DailyReset
