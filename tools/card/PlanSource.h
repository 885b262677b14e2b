#pragma once

#include <optional>
#include <string>

#include "core/plan/PlanCompiler.h"
#include "core/plan/PlanDocument.h"
#include "core/plan/PlanHolidays.h"

namespace cardtool {

// A plan file read, its year's holidays read, and compiled.
struct LoadedPlan {
    std::string text;
    core::plan::Plan plan;
    core::plan::YearHolidays holidays;
    core::plan::CompiledPlan compiled;
};

// The plan in `file`, through Context().fs; none after saying on stderr where and what its first
// mistake is (the file, then the place in the plan).
std::optional<LoadedPlan> LoadPlan(const std::string& command, const std::string& file);

}  // namespace cardtool
