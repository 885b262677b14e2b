#pragma once

// A school's year as the person wants it: bells, timetables, the week, seasons, holidays and
// explicit days. It lives on the computer; the card holds only what it compiles to.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/editing/ProgramDraft.h"
#include "core/editing/Timetable.h"

namespace core::plan {

// A day of the plan's year without the year, as the date lists hold it.
struct MonthDay {
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to the length of the month

    auto operator<=>(const MonthDay&) const = default;
};

// Whether `day` lies from `from` to `to`, both included; a range whose end comes before its
// start wraps the year's end (10-08 to 04-30).
bool InRange(MonthDay from, MonthDay to, MonthDay day);

// A bell a period rings: which, and for the preparatory bell how many minutes before the start.
struct BellUse {
    std::string bell;
    int minutesBefore = 0;

    bool operator==(const BellUse&) const = default;
};

struct PlanPeriod {
    std::string name;
    TimeOfDay start;
    TimeOfDay end;
    std::optional<BellUse> before;  // none: no such bell
    std::optional<BellUse> startBell;
    std::optional<BellUse> endBell;
    std::string place;  // its JSON pointer in the plan, to name it in an error

    bool operator==(const PlanPeriod&) const = default;
};

struct PlanTimetable {
    std::string name;
    std::vector<PlanPeriod> periods;  // as written, the timetable's defaults applied

    bool operator==(const PlanTimetable&) const = default;
};

struct NamedBell {
    std::string name;
    BellRule rule;  // enabled, without weekdays or minutes

    bool operator==(const NamedBell&) const = default;
};

// The timetable of each weekday, Sunday first as the weekday bits count; none: nothing rings.
using Week = std::array<std::optional<std::string>, 7>;

struct Season {
    std::string name;
    MonthDay from;
    MonthDay to;
    Week week;

    bool operator==(const Season&) const = default;
};

struct HolidayRule {
    std::string calendar;                // "builtin", or a calendar file (relative: from the plan's folder)
    std::optional<std::string> daysOff;  // the timetable of a day off; none: silent
    std::optional<int> workdays;         // the weekday a make-up workday rings as; none: its own

    bool operator==(const HolidayRule&) const = default;
};

struct DayRange {
    MonthDay from;
    MonthDay to;

    bool operator==(const DayRange&) const = default;
};

struct DayEntry {
    std::string name;
    std::vector<DayRange> dates;
    std::optional<std::string> timetable;  // none: silent

    bool operator==(const DayEntry&) const = default;
};

// The amplifier's power timer on every day that rings.
struct Amplifier {
    std::uint32_t power = 0;
    int beforeMinutes = 0;
    int afterMinutes = 0;

    bool operator==(const Amplifier&) const = default;
};

struct Plan {
    std::string name;
    int year = 0;
    int general = 0;  // the general program it owns, 0 for SCH01
    std::vector<NamedBell> bells;
    std::vector<PlanTimetable> timetables;
    std::optional<Amplifier> amplifier;
    Week week;
    std::vector<Season> seasons;
    std::optional<HolidayRule> holidays;
    std::vector<DayEntry> days;

    const PlanTimetable* Timetable(std::string_view name) const;
    const NamedBell* Bell(std::string_view name) const;

    bool operator==(const Plan&) const = default;
};

// What is wrong with a plan, and where: its JSON pointer ("/timetables/夏季/periods/3/end") and
// a problem key, as PlanProblemText says it; `names` are the other places or words it names
// (the other period of two bells at once, the calendar's own sentence).
struct PlanError {
    std::string pointer;
    std::string problem;
    std::vector<std::string> names{};
    std::size_t line = 0;  // where text that is not JSON stops being JSON, from 1
    std::size_t column = 0;

    bool operator==(const PlanError&) const = default;
};

}  // namespace core::plan
