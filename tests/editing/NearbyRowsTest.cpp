// The timers near a shift's range that it leaves behind: a preparatory bell just before the first
// lesson moved, an end bell just after the last.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/editing/NearbyRows.h"
#include "tests/editing/Shorthands.h"

using namespace core;

namespace {

// Rows starting at 13:49:59, 13:50, 13:58, 14:00, 14:45, 14:55, 14:55:01.
std::vector<TimerData> Afternoon() {
    // Seven general-schedule rows with only their starts set; the cases refer to them by index 0
    // to 6.
    std::vector<TimerData> rows;
    for (const TimeOfDay start : {T(13, 49, 59), T(13, 50), T(13, 58), T(14, 0), T(14, 45), T(14, 55), T(14, 55, 1)}) {
        TimerData row = NewRow(CardFileKind::GeneralSchedule);
        // Assigns the three start fields in one statement from the TimeOfDay parts.
        std::tie(row.record.startHour, row.record.startMinute, row.record.startSecond) =
            std::tuple(start.hour, start.minute, start.second);
        rows.push_back(row);
    }
    return rows;
}

struct NearCase {
    const char* name;
    std::vector<std::size_t> chosen;
    TimeOfDay from;
    // Absent means the range has only a start, and nothing after it is looked at.
    std::optional<TimeOfDay> to;
    std::vector<std::size_t> near;
};

// Makes gtest print a failing case by its name alone.
void PrintTo(const NearCase& c, std::ostream* out) { *out << c.name; }

class NearRange : public ::testing::TestWithParam<NearCase> {};

TEST_P(NearRange, NamesTheRowsWithinTenMinutesOutsideIt) {
    // In BothSidesTenMinutesIncluded the range is 14:00 to 14:45: 13:50 and 13:58 lie within ten
    // minutes before, 14:55 is exactly ten after and counts, while 13:49:59 and 14:55:01 are one
    // second too far.
    EXPECT_EQ(RowsNearRange(Afternoon(), GetParam().chosen, GetParam().from, GetParam().to), GetParam().near);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, NearRange,
    ::testing::Values(NearCase{"FromOnlyTakesNothingAfter", {3, 4, 5, 6}, T(14, 0), std::nullopt, {1, 2}},
                      NearCase{"BothSidesTenMinutesIncluded", {3, 4}, T(14, 0), T(14, 45), {1, 2, 5}},
                      NearCase{"ChosenRowsAreNotNear", {2, 3, 4, 5}, T(13, 58), T(14, 55), {0, 1, 6}},
                      NearCase{"AfterAOneMinuteRange", {4}, T(14, 45), T(14, 45), {5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NearChosen, TakesTheRangeFromTheEarliestToTheLatestChosenStart) {
    const std::vector<std::size_t> chosen = {4, 3};
    // Chosen out of order, rows 4 and 3 still give the range 14:00 to 14:45 and the same rows as
    // BothSidesTenMinutesIncluded; no chosen rows give none.
    EXPECT_EQ(RowsNearChosen(Afternoon(), chosen), (std::vector<std::size_t>{1, 2, 5}));
    EXPECT_EQ(RowsNearChosen(Afternoon(), {}), std::vector<std::size_t>{});
}

}  // namespace
