/*
 * Finds the rows that a time shift leaves out but that start just outside the shifted time span.
 * Comparisons are in seconds since midnight. RowsNearChosen derives that span from the chosen
 * rows' own start times and hands it to RowsNearRange.
 */
#include "core/editing/NearbyRows.h"

#include <algorithm>

namespace core {

std::vector<std::size_t> RowsNearRange(std::span<const TimerData> rows, std::span<const std::size_t> chosen,
                                       TimeOfDay from, std::optional<TimeOfDay> to) {
    // Both bounds are exclusive of the range itself. With from 08:00, a start at 07:50:00 counts
    // but 07:49:59 and 08:00:00 do not; the same holds mirrored after `to`.
    constexpr int kNear = kNearbyMinutes * 60;
    const int first = SecondsOf(from);
    std::vector<std::size_t> near;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (std::find(chosen.begin(), chosen.end(), row) != chosen.end()) continue;
        const int start = SecondsOf(StartOf(rows[row].record));
        const bool before = start < first && start >= first - kNear;
        const bool after = to && start > SecondsOf(*to) && start <= SecondsOf(*to) + kNear;
        if (before || after) near.push_back(row);
    }
    return near;
}

std::vector<std::size_t> RowsNearChosen(std::span<const TimerData> rows, std::span<const std::size_t> chosen) {
    std::optional<TimeOfDay> first, last;
    for (const std::size_t row : chosen) {
        // Chosen indices past the end are ignored. If none are left, there is no range and nothing
        // is near.
        if (row >= rows.size()) continue;
        const TimeOfDay start = StartOf(rows[row].record);
        if (!first || start < *first) first = start;
        if (!last || *last < start) last = start;
    }
    if (!first) return {};
    return RowsNearRange(rows, chosen, *first, last);
}

}  // namespace core
