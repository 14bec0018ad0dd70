/*
 * Writes the wall clock's date and time as text in two forms and reads a calendar day back from
 * either, dropping the time of day. Both writers go through FormatNow, and a text that names no
 * real date gives nullopt.
 */
#include "Menu/Core/SavedDates.h"

#include <fmt/chrono.h>

#include <cstdio>

#include "Engine/Runtime/Host.h"
#include "Platform/Calendar.h"

namespace Boltrix3D::SavedDates {

namespace {

const Calendar& WallClock() { return *Host::services().calendar; }

// Refuses days that the calendar lacks: 2027, 2, 30 gives nullopt.
std::optional<Day> DayIfReal(unsigned year, unsigned month, unsigned day) {
  const auto date = std::chrono::year(static_cast<int>(year)) / std::chrono::month(month) / std::chrono::day(day);
  return date.ok() ? std::optional(Day(date)) : std::nullopt;
}

}  // namespace

Day Today() { return std::chrono::floor<std::chrono::days>(WallClock().Now()); }

std::string FormatNow(std::string_view pattern) {
  const std::time_t seconds = WallClock().Now().time_since_epoch().count();
  // Now() is already local time, so gmtime is used to split it into fields without shifting it by
  // a zone again.
  return fmt::format(fmt::runtime(fmt::format("{{:{}}}", pattern)), fmt::gmtime(seconds));
}

std::string GeneralNow() { return FormatNow("%m/%d/%Y %H:%M:%S"); }

std::string RoundTripNow() {
  const auto offset = WallClock().UtcOffset().count();
  // The sign is written apart from the digits: an offset of -330 minutes gives "-05:30".
  return fmt::format("{}.0000000{}{:02}:{:02}", FormatNow("%Y-%m-%dT%H:%M:%S"), offset < 0 ? '-' : '+',
                     std::abs(offset) / 60, std::abs(offset) % 60);
}

std::optional<Day> ParseDay(const std::string& text) {
  unsigned year = 0, month = 0, day = 0;
  // "2027-01-31T..." stops this scan after "20", where a slash is expected, and so falls through
  // to the other form.
  if (std::sscanf(text.c_str(), "%2u/%2u/%4u", &month, &day, &year) == 3) return DayIfReal(year, month, day);
  return ParseRoundTripDay(text);
}

std::optional<Day> ParseRoundTripDay(const std::string& text) {
  unsigned year = 0, month = 0, day = 0, hour = 0;
  if (std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u", &year, &month, &day, &hour) != 4) return std::nullopt;
  return DayIfReal(year, month, day);
}

}  // namespace Boltrix3D::SavedDates
