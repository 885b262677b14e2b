#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/card/CardFiles.h"
#include "core/plan/PlanDocument.h"
#include "core/schedule/ScheduleFile.h"

namespace core::plan {

// The music timers of a timetable's bells, in time order, for a program of `kind` (on a general
// program, running on `weekdays`). Each period rings its preparatory, start and end bell, each
// for its bell's seconds, except that where one period ends as another starts the start bell
// rings and the end bell gives way, and a preparatory bell falling inside another period (from
// its start, up to but not at its end) does not ring. Any other two bells starting at one
// second, or ringing at once in a shared zone, are an error naming both periods; so is a bell
// outside the day.
struct TimetableRows {
    std::vector<TimerData> rows;
    std::optional<PlanError> error;
};
TimetableRows TimetableBells(const Plan& plan, const PlanTimetable& timetable, CardFileKind kind,
                             std::uint32_t weekdays);

// The amplifier's power timer for a day whose bells are `rows` (none without bells): from
// `beforeMinutes` before the first bell starts to `afterMinutes` after the last one ends, kept
// within the day.
std::optional<TimerData> AmplifierTimer(const Amplifier& amplifier, const std::vector<TimerData>& rows,
                                        CardFileKind kind, std::uint32_t weekdays);

}  // namespace core::plan
