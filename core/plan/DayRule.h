#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/plan/PlanDocument.h"
#include "core/plan/PlanHolidays.h"

namespace core::plan {

// Why a day rings what it rings.
enum class DayReason {
    Listed,         // an entry of `days` holds it (`source` is the entry)
    DayOff,         // a day off of the holidays
    MakeUpWorkday,  // a make-up workday: it rings the `workdays` weekday
    Season,         // a season holds it (`source` is the season)
    Week,           // none of those: the base week
};

struct DayRinging {
    DayReason reason = DayReason::Week;
    std::size_t source = 0;
    std::optional<std::string> timetable;  // none: nothing rings

    bool operator==(const DayRinging&) const = default;
};

// 0 for Sunday ... 6 for Saturday.
int WeekdayOf(int year, MonthDay day);

// What rings on `day` of the plan's year, by the one rule of docs/plan.md: the `days` entry
// holding it; else on a day off `days-off`; else on a make-up workday the timetable the
// `workdays` weekday has in the day's season; else the day's weekday in its season, or in `week`.
DayRinging RingsOn(const Plan& plan, const YearHolidays& holidays, MonthDay day);

// What the general program rings on `day`: the day's weekday in the base week.
const std::optional<std::string>& GeneralOn(const Plan& plan, MonthDay day);

// Every day of the plan's year, in order.
std::vector<MonthDay> DaysOfYear(int year);

}  // namespace core::plan
