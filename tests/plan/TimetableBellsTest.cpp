// The bells of one timetable: the merge rules, the mistakes that name both periods, and the
// amplifier around them.
#include <gtest/gtest.h>

#include "core/plan/TimetableBells.h"
#include "tests/plan/PlanFixture.h"

namespace plantest {
namespace {

using namespace core::plan;
using core::CardFileKind;

// Small() with "课" holding `periods`, a preparatory bell `minutes` before each start.
Plan WithPeriods(const Json& periods, int minutes = 2) {
    Json json = Small();
    json["timetables"]["课"]["before"] = {{"bell", "铃"}, {"minutes", minutes}};
    json["timetables"]["课"]["periods"] = periods;
    return PlanOf(json);
}

TimetableRows Bells(const Plan& plan, CardFileKind kind = CardFileKind::SpecialSchedule, std::uint32_t weekdays = 0) {
    return TimetableBells(plan, *plan.Timetable("课"), kind, weekdays);
}

Json Period(const char* start, const char* end) { return {{"start", start}, {"end", end}}; }

TEST(TimetableBells, WhereOnePeriodEndsAsTheNextStartsTheStartBellRingsAndAPreparatoryBellInsideAPeriodDoesNot) {
    // 课间操 follows 第二节 without a break: 第二节's end bell gives way, and 第三节's preparatory
    // bell would fall inside 课间操. Written out of order: the rows come in time order.
    Json periods = {Period("09:40", "10:05"), Period("08:55", "09:40"), Period("10:05", "10:50")};
    periods[0]["before"] = nullptr;
    const TimetableRows rows = Bells(WithPeriods(periods));
    ASSERT_FALSE(rows.error);
    EXPECT_EQ(RowsText(rows.rows),
              "08:53:00-08:53:20 bell.mp3\n"   // 第二节: preparatory
              "08:55:00-08:55:20 bell.mp3\n"   // start
              "09:40:00-09:40:20 bell.mp3\n"   // 课间操 starts; 第二节's end gives way
              "10:05:00-10:05:20 bell.mp3\n"   // 第三节 starts; 课间操's end gives way
              "10:50:00-10:50:20 bell.mp3\n");
}

TEST(TimetableBells, ABreakKeepsBothBellsAndAGeneralProgramGetsTheWeekdays) {
    const TimetableRows rows =
        Bells(WithPeriods({Period("08:00", "08:45"), Period("08:55", "09:40")}), CardFileKind::GeneralSchedule, 0x3E);
    ASSERT_FALSE(rows.error);
    ASSERT_EQ(rows.rows.size(), 6u);
    for (const core::TimerData& row : rows.rows) {
        EXPECT_EQ(row.record.weekdays, 0x3Eu);
        EXPECT_EQ(row.record.zones, 0x3u);
        EXPECT_EQ(row.record.mode, core::kMusicTimer);
    }
    EXPECT_EQ(core::StartOf(rows.rows[2].record), (core::TimeOfDay{8, 45, 0}));
    EXPECT_EQ(core::StartOf(rows.rows[3].record), (core::TimeOfDay{8, 53, 0}));
}

TEST(TimetableBells, TwoOtherBellsAtOnceAreAMistakeNamingBothPeriods) {
    // 第二节's preparatory bell at 08:44:50 rings while 第一节's end bell still rings, in the
    // same zones; its start falls outside 第一节, so it does not give way.
    Json periods = {Period("08:00", "08:44:40"), Period("08:46:50", "09:30")};
    const TimetableRows overlapping = Bells(WithPeriods(periods));
    EXPECT_EQ(overlapping.error, (PlanError{"/timetables/课/periods/0", "bells-at-once", {"/timetables/课/periods/1"}}));

    // Two periods starting at one second.
    const TimetableRows sameStart = Bells(WithPeriods({Period("08:00", "08:45"), Period("08:00", "08:30")}));
    EXPECT_EQ(sameStart.error, (PlanError{"/timetables/课/periods/0", "bells-at-once", {"/timetables/课/periods/1"}}));
}

TEST(TimetableBells, ABellOutsideTheDayIsAMistakeOfItsPeriod) {
    EXPECT_EQ(Bells(WithPeriods({Period("08:00", "08:45"), Period("00:05", "00:30")}, 10)).error,
              (PlanError{"/timetables/课/periods/1", "bell-outside-day"}));
    EXPECT_EQ(Bells(WithPeriods(Json::array({Period("23:00", "23:59:50")}))).error,
              (PlanError{"/timetables/课/periods/0", "bell-outside-day"}));
}

TEST(AmplifierTimer, OnBeforeTheFirstBellOffAfterTheLastKeptWithinTheDay) {
    const Amplifier amplifier{core::kPower1 | core::kPower2, 10, 10};
    const auto bells = Bells(WithPeriods({Period("08:00", "08:45"), Period("14:00", "14:45")})).rows;
    const auto power = AmplifierTimer(amplifier, bells, CardFileKind::GeneralSchedule, 0x40);
    ASSERT_TRUE(power);
    EXPECT_EQ(RowText(*power), "07:48:00-14:55:20 power");
    EXPECT_EQ(power->record.mode, core::kPowerTimer);
    EXPECT_EQ(power->record.power, core::kPower1 | core::kPower2);
    EXPECT_EQ(power->record.weekdays, 0x40u);

    const auto early = Bells(WithPeriods(Json::array({Period("00:03", "23:59:00")}), 2)).rows;
    EXPECT_EQ(RowText(*AmplifierTimer(amplifier, early, CardFileKind::SpecialSchedule, 0)), "00:00:00-23:59:59 power");
    EXPECT_FALSE(AmplifierTimer(amplifier, {}, CardFileKind::SpecialSchedule, 0));
}

}  // namespace
}  // namespace plantest
