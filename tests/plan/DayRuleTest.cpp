// What rings on a day: the one rule, on the reference school with the built-in 2026 holidays.
#include <gtest/gtest.h>

#include "core/fs/FileSystem.h"
#include "core/fs/Path.h"
#include "core/plan/DayRule.h"
#include "tests/card/NamedCases.h"
#include "tests/plan/PlanFixture.h"
#include "tests/support/MemoryFileSystem.h"

namespace plantest {
namespace {

using namespace core::plan;
using namedcases::PrintTo;

// One day of 2026, with the reason RingsOn should give and the timetable it should ring;
// std::nullopt means the day stays silent. The name field labels the instance through
// namedcases::kCaseName.
struct DayCase {
    const char* name;
    MonthDay day;
    DayReason reason;
    std::optional<std::string> timetable;
};

// The cases fix the rule's order. A listed day rings its list's timetable even in winter (6-22,
// 12-31), and a day off is silent. A make-up workday rings the season it falls in (2-14 winter,
// 5-9 summer). Other days take a season's week when a season holds them (reason Season) and the
// base week otherwise (reason Week). In both, Sundays stay silent and Saturdays ring 周六.
const DayCase kDays[] = {
    {"ExamDayOverSummer", {6, 22}, DayReason::Listed, "考试"},
    {"ExamDayInWinter", {12, 31}, DayReason::Listed, "考试"},
    {"NationalDayIsSilent", {10, 1}, DayReason::DayOff, std::nullopt},
    {"NewYearIsSilentThoughWinter", {1, 1}, DayReason::DayOff, std::nullopt},
    {"MakeUpSaturdayInWinterRingsWinterMonday", {2, 14}, DayReason::MakeUpWorkday, "冬季"},
    {"MakeUpSaturdayInSummerRingsSummerMonday", {5, 9}, DayReason::MakeUpWorkday, "夏季"},
    {"MakeUpSaturdayJustIntoWinter", {10, 10}, DayReason::MakeUpWorkday, "冬季"},
    {"MakeUpSundayInSummer", {9, 20}, DayReason::MakeUpWorkday, "夏季"},
    {"WinterTuesday", {3, 3}, DayReason::Season, "冬季"},
    {"LastDayOfWinter", {4, 30}, DayReason::Season, "冬季"},
    {"FirstDayOfWinter", {10, 8}, DayReason::Season, "冬季"},
    {"WinterSaturday", {3, 7}, DayReason::Season, "周六"},
    {"WinterSunday", {3, 8}, DayReason::Season, std::nullopt},
    {"FirstDayOfSummer", {5, 6}, DayReason::Week, "夏季"},
    {"SummerSaturday", {6, 6}, DayReason::Week, "周六"},
    {"SummerSunday", {6, 7}, DayReason::Week, std::nullopt},
    {"LastSchoolDayOfSummer", {9, 30}, DayReason::Week, "夏季"},
};

class SchoolDay : public testing::TestWithParam<DayCase> {};

// The built-in calendar is read without any file, so an empty in-memory file system and the folder
// "." are enough.
TEST_P(SchoolDay, RingsWhatTheRuleSays) {
    testsupport::MemoryFileSystem fs;
    const Plan plan = PlanOf(School());
    const HolidaysRead holidays = ReadPlanHolidays(plan, fs, ".");
    ASSERT_FALSE(holidays.error);
    const DayRinging ringing = RingsOn(plan, holidays.days, GetParam().day);
    EXPECT_EQ(ringing.reason, GetParam().reason);
    EXPECT_EQ(ringing.timetable, GetParam().timetable);
}

INSTANTIATE_TEST_SUITE_P(Days2026, SchoolDay, testing::ValuesIn(kDays), namedcases::kCaseName);

TEST(DayRule, AnExplicitDayComesBeforeAHolidayAndTheFirstSeasonHoldingADayGivesItsWeek) {
    Json json = School();
    // days[0] is the list the kDays cases read as 考试. Adding 10-01, a day off, shows that the list
    // wins over the holiday.
    json["days"][0]["dates"].push_back("10-01");
    Json spring = json["seasons"][0];
    spring["from"] = "03-01";
    spring["to"] = "03-31";
    spring["week"]["tue"] = "考试";
    json["seasons"].push_back(spring);  // after winter, which holds March already
    // insert returns the new copy, so only that copy starts at 03-10. The seasons now run
    // 03-10..03-31 with Tuesday 考试, then winter, then the 03-01 copy, which winter hides.
    json["seasons"].insert(json["seasons"].begin(), spring)->at("from") = "03-10";
    const Plan plan = PlanOf(json);
    const YearHolidays holidays{{{10, 1}}, {}};
    EXPECT_EQ(RingsOn(plan, holidays, {10, 1}).timetable, "考试");
    EXPECT_EQ(RingsOn(plan, holidays, {3, 3}).timetable, "冬季");  // before the first season's range
    // 3-10 is a Tuesday held by the first season, which wins over winter.
    EXPECT_EQ(RingsOn(plan, holidays, {3, 10}).timetable, "考试");
}

TEST(DayRule, WithoutAWorkdaysRuleAMakeUpDayRingsItsOwnWeekdayAndOffDaysRingDaysOff) {
    Json json = School();
    // With no workdays rule, 2-14 (a Saturday in 2026) rings winter's Saturday as an ordinary
    // Season day. days-off "周六" makes 10-01 ring 周六 while its reason stays DayOff.
    json["holidays"]["workdays"] = nullptr;
    json["holidays"]["days-off"] = "周六";
    const Plan plan = PlanOf(json);
    const YearHolidays holidays{{{10, 1}}, {{2, 14}}};
    EXPECT_EQ(RingsOn(plan, holidays, {2, 14}), (DayRinging{DayReason::Season, 0, "周六"}));
    EXPECT_EQ(RingsOn(plan, holidays, {10, 1}), (DayRinging{DayReason::DayOff, 0, "周六"}));
}

TEST(DayRule, WeekdaysAndTheDaysOfAYear) {
    // Weekdays count from 0 for Sunday, so 2028-02-29 giving 2 is a Tuesday.
    EXPECT_EQ(WeekdayOf(2026, {1, 1}), 4);  // a Thursday
    EXPECT_EQ(WeekdayOf(2026, {12, 31}), 4);
    EXPECT_EQ(WeekdayOf(2028, {2, 29}), 2);
    EXPECT_EQ(DaysOfYear(2026).size(), 365u);
    EXPECT_EQ(DaysOfYear(2028).size(), 366u);
    // Days are indexed from 0 in date order: 31 January days plus 28 February days put 2-29 at
    // index 59 of a leap year.
    EXPECT_EQ(DaysOfYear(2028)[59], (MonthDay{2, 29}));
}

TEST(PlanHolidays, ACalendarFileIsReadFromThePlansFolderAndItsMistakesNamed) {
    testsupport::MemoryFileSystem fs;
    // DTEND of an all-day event is exclusive, so 20260101 to 20260103 yields the days off 1-1 and
    // 1-2.
    const std::string ics =
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260101\r\nDTEND;VALUE=DATE:20260103\r\n"
        "SUMMARY:元旦\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    // Joined as the plan's reader joins it: with the system's own separator.
    const std::string file = core::JoinPath("/plans", "cal.ics");
    fs.SetFile(file, testsupport::Bytes(ics.begin(), ics.end()));
    Json json = Small();
    json["holidays"] = {{"calendar", "cal.ics"}};
    const HolidaysRead read = ReadPlanHolidays(PlanOf(json), fs, "/plans");
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.days.off, (std::vector<MonthDay>{{1, 1}, {1, 2}}));

    // The same path holding bytes that are no calendar gives bad-calendar. Reading from /elsewhere
    // finds no file and gives calendar-unreadable.
    fs.SetFile(file, testsupport::Bytes{'x'});
    EXPECT_EQ(ReadPlanHolidays(PlanOf(json), fs, "/plans").error->problem, "bad-calendar");
    EXPECT_EQ(ReadPlanHolidays(PlanOf(json), fs, "/elsewhere").error->problem, "calendar-unreadable");
    // A built-in calendar for a year it lacks is refused at /holidays/calendar, with the year as
    // the detail.
    json["holidays"]["calendar"] = "builtin";
    json["year"] = 2099;
    EXPECT_EQ(ReadPlanHolidays(PlanOf(json), fs, "/plans").error,
              (PlanError{"/holidays/calendar", "no-built-in-year", {"2099"}}));
}

}  // namespace
}  // namespace plantest
