#pragma once

// What a plan's text comes to, as the window shows it before anything is written: the plan read,
// its year's holidays, the compiled programs and lists, what rings on a day, and the change on
// the card.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cardjson/CardImage.h"
#include "core/cardjson/CardWordsOf.h"
#include "core/fs/FileSystem.h"
#include "core/plan/DayRule.h"
#include "core/plan/PlanCompiler.h"
#include "core/plan/PlanHolidays.h"

namespace core::plan {

// A plan's text read, its holidays read (a calendar file from `planFolder`) and compiled, as
// `plan check` and `plan write` take it; `error` is the first mistake, and the parts after it
// are empty.
struct PreparedPlan {
    Plan plan;
    YearHolidays holidays;
    CompiledPlan compiled;
    std::optional<PlanError> error;
};
PreparedPlan PreparePlan(std::string_view text, FileSystem& fs, const std::string& planFolder);

// What rings on `day` and its timers, in time order: the bells of its timetable and the
// amplifier's power timer; none on a silent day.
struct DayBells {
    DayRinging ringing;
    std::vector<TimerData> timers;
};
DayBells BellsOn(const Plan& plan, const YearHolidays& holidays, MonthDay day);

// The change from `current` to `image` (PlanImage), file by file as `diff` says it.
std::vector<std::string> ChangeLines(const cardjson::CardImage& current, const cardjson::CardImage& image,
                                     const cardjson::WordLookup& words = {});

}  // namespace core::plan
