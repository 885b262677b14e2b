#pragma once

#include <optional>
#include <string_view>

// Days of the Gregorian calendar, for the readers of holiday calendars.
namespace core::holidays {

struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;

    auto operator<=>(const CivilDate&) const = default;
};

int DaysInMonth(int year, int month);

// The day after `date`, across a month end and a year end.
CivilDate NextDay(CivilDate date);

// "20260215" or "2026-02-15" (as `separator` says): none when the text is not of that form or
// the day does not exist (02-30).
std::optional<CivilDate> ParseDate(std::string_view text, bool separator);

}  // namespace core::holidays
