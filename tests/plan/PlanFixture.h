#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/plan/PlanCompiler.h"
#include "core/plan/PlanDocument.h"

namespace plantest {

using Json = nlohmann::ordered_json;

// The reference school's plan (tests/plan/data/school.json): 2026, the built-in holidays.
std::string_view SchoolText();
Json School();

// The smallest plan worth a test: 2026, one bell "铃" (zones 1 and 2, 20 seconds), one timetable
// "课" of 第一节 08:00–08:45 with a start and an end bell, rung Monday to Friday.
Json Small();

// The plan `json` says, read; a failed test when it has a mistake.
core::plan::Plan PlanOf(const Json& json);

// The plan compiled with `holidays` (none by default); a failed test when it is refused.
core::plan::CompiledPlan Compiled(const core::plan::Plan& plan, const core::plan::YearHolidays& holidays = {});

// A timer as "HH:MM:SS-HH:MM:SS music" ("power" for a power timer), to compare rows in one line.
std::string RowText(const core::TimerData& row);
std::string RowsText(const std::vector<core::TimerData>& rows);

}  // namespace plantest
