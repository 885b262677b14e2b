#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/plan/PlanDocument.h"

namespace core::plan {

// The largest plan read, and the deepest nesting: a school's year is a few kilobytes, a few
// levels deep.
inline constexpr std::uint64_t kLargestPlan = std::uint64_t{1} << 20;
inline constexpr std::size_t kDeepestPlan = 16;

// A plan's text read: the plan, or the first mistake in it (docs/plan.md). Every name a plan
// uses must be one it defines, every time a time of a day, every date a day of its year, and
// no day in two entries of `days`. The calendar is named, not read (PlanHolidays).
struct PlanReading {
    std::optional<Plan> plan;
    std::optional<PlanError> error;
};
PlanReading ReadPlan(std::string_view text);

}  // namespace core::plan
