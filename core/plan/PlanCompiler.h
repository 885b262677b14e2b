#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/dates/SpecialDateFile.h"
#include "core/plan/DayRule.h"
#include "core/plan/PlanDocument.h"
#include "core/plan/PlanHolidays.h"
#include "core/schedule/ScheduleFile.h"

namespace core::plan {

// The player's limits a plan must fit.
inline constexpr std::size_t kSpecialPrograms = 6;
inline constexpr std::size_t kDaysInAList = 365;

// One kind of day: the days that ring the same timetable for the same reason.
struct DayKind {
    DayReason reason = DayReason::Week;
    std::size_t source = 0;
    std::optional<std::string> timetable;  // none: silent
    std::size_t days = 0;
    std::optional<std::size_t> special;  // the special program (from 0) it rings; none: the general program
};

struct CompiledProgram {
    std::optional<std::string> timetable;  // none: a silent day's program, without timers
    std::vector<TimerData> timers;
    std::vector<SpecialDate> dates;  // in calendar order
};

// A plan compiled for its year: the general program holds the base week, the bells of each
// timetable once with the weekdays that use it; every day that rings otherwise than the general
// program would is in the date list of the special program of its timetable (a silent day's
// program has no timers), in order of their first day. With the amplifier, each program rings a
// power timer around each timetable's bells. `error` is the first timetable whose bells cannot
// ring, or what goes past the player's limits (the kinds of day that did not fit named).
struct CompiledPlan {
    std::vector<TimerData> general;
    std::vector<CompiledProgram> specials;
    std::vector<DayKind> kinds;  // in order of their first day
    std::optional<PlanError> error;
};
CompiledPlan CompilePlan(const Plan& plan, const YearHolidays& holidays);

// A kind of day in words: "期末考试（考试）", "放假（不响铃）".
std::string KindName(const Plan& plan, const DayKind& kind);

}  // namespace core::plan
