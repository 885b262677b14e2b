#pragma once

// The parts of the plan reader, each in its own file. Not for use outside core/plan.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/cardjson/Problems.h"
#include "core/plan/PlanDocument.h"

namespace core::plan::json {

using cardjson::Fail;
using cardjson::Json;
using cardjson::ObjectWith;
using cardjson::Place;
using cardjson::Required;
using cardjson::Text;

// A mistake that names more than its place; thrown inside the reader only.
struct PlanProblem : std::runtime_error {
    explicit PlanProblem(PlanError e) : std::runtime_error(e.problem), error(std::move(e)) {}
    PlanError error;
};
[[noreturn]] void FailNaming(const Place& at, std::string_view problem, std::vector<std::string> names);

// A text naming something the plan defines, or null for none; "unknown-<what>" otherwise.
std::optional<std::string> NameOrNull(const Json& value, const Place& at,
                                      const std::function<bool(std::string_view)>& known,
                                      std::string_view unknown);
// A timetable's name or null.
std::optional<std::string> TimetableOrNull(const Json& value, const Place& at, const Plan& plan);
// A weekday as "sun" ... "sat": its number, Sunday 0.
int WeekdayFromJson(const Json& value, const Place& at);

void ReadBells(const Json& value, const Place& at, Plan& plan);
void ReadTimetables(const Json& value, const Place& at, Plan& plan);
Week WeekFromJson(const Json& value, const Place& at, const Plan& plan);
void ReadSeasons(const Json& value, const Place& at, Plan& plan);
void ReadHolidayRule(const Json& value, const Place& at, Plan& plan);
void ReadDays(const Json& value, const Place& at, Plan& plan);

}  // namespace core::plan::json
