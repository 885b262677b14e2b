#pragma once

// The holiday calendar that holidays imports and check compares the date lists with: a file or
// the days built in, one year of it, and the lists of the days off and of the make-up workdays.

#include <CLI/CLI.hpp>
#include <cstddef>
#include <optional>
#include <string>

#include "core/holidays/Holidays.h"
#include "core/holidays/ImportPlan.h"

namespace cardtool {

// --calendar takes this word for the days built in for --year.
inline constexpr const char* kBuiltInCalendar = "builtin";

struct CalendarOptions {
    std::optional<std::string> calendar;  // a file, or kBuiltInCalendar; none when not given
    int year = 0;
    int offList = 0;              // as given: 1 to 6
    std::optional<int> workList;  // as given
};

// Adds --calendar, --year, --off and --work to `command`. `required`: the command needs a
// calendar (holidays); otherwise the calendar is optional, and each option needs the others.
void AddCalendarOptions(CLI::App& command, CalendarOptions& options, bool required);

// The lists asked for, numbered from 0 (replacing); none after saying on stderr why they cannot be.
std::optional<core::holidays::ImportChoice> ListsAsked(const std::string& command,
                                                       const CalendarOptions& options);

// The days of the year asked for, and the events of the calendar that are no holidays.
struct CalendarYear {
    core::holidays::YearDays days;
    std::size_t skippedEvents = 0;
};

// Reads the calendar through the tool's file system and takes the year asked for; none after
// saying on stderr why not: the file cannot be read or has a mistake (named by its line), or it
// holds no day of that year.
std::optional<CalendarYear> YearAsked(const std::string& command, const CalendarOptions& options);

}  // namespace cardtool
