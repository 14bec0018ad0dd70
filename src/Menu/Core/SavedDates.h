#pragma once

#include <chrono>
#include <optional>
#include <string>

// The two forms in which saved games hold a date. Days are those of the wall clock, so one of 23 or 25 hours is a
// day like any other.

namespace Boltrix3D::SavedDates {

using Day = std::chrono::local_days;

Day Today();

// The date and time, by the codes of strftime.
std::string FormatNow(std::string_view pattern);
// "01/31/2027 23:59:00", in every language, so that a change of language breaks no streak.
std::string GeneralNow();
// "2027-01-31T23:59:00.0000000+01:00"
std::string RoundTripNow();

// Reads either form.
std::optional<Day> ParseDay(const std::string& text);
std::optional<Day> ParseRoundTripDay(const std::string& text);

}  // namespace Boltrix3D::SavedDates
