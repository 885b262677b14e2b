#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/editing/ProgramDraft.h"

namespace core {

// How far before or after a shift's range a timer is near enough to belong with it: the
// preparatory bell two minutes before a lesson moved, the end bell of the lesson before.
inline constexpr int kNearbyMinutes = 10;

// The rows a shift does not take whose start lies within kNearbyMinutes before `from` or after
// `to` (none after without a `to`), in row order: `chosen` are the rows it takes.
std::vector<std::size_t> RowsNearRange(std::span<const TimerData> rows, std::span<const std::size_t> chosen,
                                       TimeOfDay from, std::optional<TimeOfDay> to);

// The same around the chosen rows themselves, from the earliest start among them to the latest.
std::vector<std::size_t> RowsNearChosen(std::span<const TimerData> rows, std::span<const std::size_t> chosen);

}  // namespace core
