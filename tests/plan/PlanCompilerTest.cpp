// The plan compiled: one general program for the week, a special program and date list for each
// other way a day rings, kinds that ring the same sharing one, and the player's limits.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/plan/PlanCompiler.h"
#include "tests/plan/PlanFixture.h"

namespace plantest {
namespace {

using namespace core::plan;

// Writes unpadded month-day pairs separated by single spaces, e.g. {1,1},{4,22} gives "1-1 4-22";
// no dates give an empty string.
std::string DatesText(const std::vector<core::SpecialDate>& dates) {
    std::string text;
    for (const core::SpecialDate date : dates)
        text += (text.empty() ? "" : " ") + std::to_string(date.month) + "-" + std::to_string(date.day);
    return text;
}

TEST(CompilePlan, TheWeekIsOneGeneralProgramEachTimetableOnceWithItsWeekdays) {
    Json json = Small();
    json["timetables"]["周六"] = {{"start-bell", "铃"}, {"periods", Json::array({{{"start", "09:00"}, {"end", "09:40"}}})}};
    json["week"]["sat"] = "周六";
    const CompiledPlan compiled = Compiled(PlanOf(json));
    // Each bell lasts its 20 seconds. 课 rings a start and an end bell, while 周六 has only a start
    // bell, so Saturday adds a single 09:00 row.
    EXPECT_EQ(RowsText(compiled.general),
              "08:00:00-08:00:20 bell.mp3\n08:45:00-08:45:20 bell.mp3\n09:00:00-09:00:20 bell.mp3\n");
    // weekdays has bit k for weekday k, with Sunday as 0. 0x3E is Monday to Friday and 0x40 is
    // Saturday, so each timetable appears once for all of its days.
    EXPECT_EQ(compiled.general[0].record.weekdays, 0x3Eu);
    EXPECT_EQ(compiled.general[2].record.weekdays, 0x40u);
    EXPECT_TRUE(compiled.specials.empty());
    ASSERT_EQ(compiled.kinds.size(), 3u);  // Monday to Friday, Saturday, Sunday
    // Each of the 365 days of 2026 falls in exactly one kind.
    EXPECT_EQ(compiled.kinds[0].days + compiled.kinds[1].days + compiled.kinds[2].days, 365u);
    for (const DayKind& kind : compiled.kinds) EXPECT_FALSE(kind.special);
}

TEST(CompilePlan, DaysThatRingOtherwiseShareAProgramByWhatTheyRingAndSilentDaysGetOneWithoutTimers) {
    Json json = Small();
    // The power timer opens five minutes before a day's first bell and closes five minutes after
    // its last bell ends: 08:00 less 5 is 07:55, and 08:45:20 plus 5 is 08:50:20.
    json["amplifier"] = {{"power", {"power1"}}, {"before-minutes", 5}, {"after-minutes", 5}};
    json["timetables"]["考试"] = {{"start-bell", "铃"}, {"periods", Json::array({{{"start", "09:00"}, {"end", "11:00"}}})}};
    json["days"] = {{{"name", "期中"}, {"dates", {"04-20..04-21"}}, {"timetable", "考试"}},
                    {{"name", "运动会"}, {"dates", {"04-22"}}, {"timetable", nullptr}},
                    {{"name", "期末"}, {"dates", {"06-22"}}, {"timetable", "考试"}},
                    // A Sunday the general program keeps silent anyway, and a Monday that rings as usual.
                    {{"name", "家长会"}, {"dates", {"04-26", "04-27"}}, {"timetable", nullptr}},
                    {{"name", "开放日"}, {"dates", {"04-28"}}, {"timetable", "课"}}};
    // workdays "mon" makes a make-up day ring Monday's timetable 课.
    json["holidays"] = {{"calendar", "builtin"}, {"days-off", nullptr}, {"workdays", "mon"}};
    const Plan plan = PlanOf(json);
    // The days off are 1-1 and 1-2, and the make-up workday is 1-4, a Sunday of 2026. The general
    // program keeps Sunday silent, so that day needs a special program.
    const YearHolidays holidays{{{1, 1}, {1, 2}}, {{1, 4}}};
    const CompiledPlan compiled = Compiled(plan, holidays);

    // The exam lists share one program because they ring the same timetable, and every silent kind
    // shares the program without timers. 开放日 falls on a Tuesday and rings what the general program
    // rings, so it gets no program.
    ASSERT_EQ(compiled.specials.size(), 3u);
    // In order of their first day: the days off, the make-up Sunday, then the exams.
    EXPECT_FALSE(compiled.specials[0].timetable);
    EXPECT_TRUE(compiled.specials[0].timers.empty());
    EXPECT_EQ(DatesText(compiled.specials[0].dates), "1-1 1-2 4-22 4-27");
    EXPECT_EQ(compiled.specials[1].timetable, "课");
    EXPECT_EQ(DatesText(compiled.specials[1].dates), "1-4");
    EXPECT_EQ(RowsText(compiled.specials[1].timers),
              "07:55:00-08:50:20 power\n08:00:00-08:00:20 bell.mp3\n08:45:00-08:45:20 bell.mp3\n");
    // Timers of a special program carry no weekdays, since its date list says when it rings.
    EXPECT_EQ(compiled.specials[1].timers[1].record.weekdays, 0u);
    EXPECT_EQ(compiled.specials[2].timetable, "考试");
    EXPECT_EQ(DatesText(compiled.specials[2].dates), "4-20 4-21 6-22");
    // The exam's single 09:00 start bell gives a power window of 08:55:00 to 09:05:20.
    EXPECT_EQ(RowsText(compiled.specials[2].timers), "08:55:00-09:05:20 power\n09:00:00-09:00:20 bell.mp3\n");
    EXPECT_EQ(RowsText(compiled.general),
              "07:55:00-08:50:20 power\n08:00:00-08:00:20 bell.mp3\n08:45:00-08:45:20 bell.mp3\n");

    // Every kind of day is told, with how many days and which program rings it.
    const auto kind = [&](const char* name) {
        // Looks up a kind by its shown name: the day's name, then its timetable or 不响铃 in
        // full-width brackets. A missing name fails the test and returns an empty DayKind, so the
        // remaining checks still run.
        for (const DayKind& k : compiled.kinds) {
            if (KindName(plan, k) == name) return k;
        }
        ADD_FAILURE() << name;
        return DayKind{};
    };
    // special holds the position in compiled.specials of the program that rings the kind, here 2
    // for the exams. It is empty when the general program rings the kind.
    EXPECT_EQ(kind("期中（考试）").days, 2u);
    EXPECT_EQ(kind("期中（考试）").special, 2u);
    EXPECT_EQ(kind("放假（不响铃）").days, 2u);
    EXPECT_EQ(kind("运动会（不响铃）").special, 0u);
    EXPECT_EQ(kind("调休上班（课）").special, 1u);
    EXPECT_EQ(kind("家长会（不响铃）").days, 2u);
    EXPECT_EQ(kind("家长会（不响铃）").special, 0u);  // the Monday; the Sunday needs no list
    EXPECT_FALSE(kind("开放日（课）").special);
    EXPECT_FALSE(kind("平常（课）").special);
}

TEST(CompilePlan, AMistakeInATimetableNoDayUsesIsStillAMistake) {
    Json json = Small();
    // Both periods of the unused timetable 备用 start at 09:00. The error points at the first period
    // and names the second.
    json["timetables"]["备用"] = {{"start-bell", "铃"},
                                  {"periods", {{{"start", "09:00"}, {"end", "10:00"}}, {{"start", "09:00"}, {"end", "09:30"}}}}};
    const CompiledPlan compiled = CompilePlan(PlanOf(json), {});
    EXPECT_EQ(compiled.error,
              (PlanError{"/timetables/备用/periods/0", "bells-at-once", {"/timetables/备用/periods/1"}}));
}

// --- the player's limits ------------------------------------------------------------------------

TEST(CompilePlan, MoreThanSixWaysOfRingingIsRefusedNamingTheKindsThatDidNotFit) {
    Json json = Small();
    json["days"] = Json::array();
    // Seven day lists, each with its own timetable differing by start minute (09:01 to 09:07),
    // need seven special programs. The kind that does not fit is named, and the pointer is empty.
    for (int k = 1; k <= 7; ++k) {
        const std::string name = "T" + std::to_string(k);
        json["timetables"][name] = {{"start-bell", "铃"}, {"periods", Json::array({{{"start", "09:0" + std::to_string(k)}, {"end", "10:00"}}})}};
        json["days"].push_back({{"name", "D" + std::to_string(k)}, {"dates", {"03-0" + std::to_string(k)}}, {"timetable", name}});
    }
    const CompiledPlan compiled = CompilePlan(PlanOf(json), {});
    EXPECT_EQ(compiled.error, (PlanError{"", "too-many-programs", {"D7（T7）"}}));
}

TEST(CompilePlan, AListOfMoreThan365DaysIsRefused) {
    Json json = Small();
    json["year"] = 2028;
    json["timetables"]["考试"] = json["timetables"]["课"];
    // 2028 is a leap year, so 01-01..12-31 lists 366 days. In 2026 the same range is 365 days and
    // fits.
    json["days"] = {{{"name", "全年"}, {"dates", {"01-01..12-31"}}, {"timetable", "考试"}}};
    EXPECT_EQ(CompilePlan(PlanOf(json), {}).error, (PlanError{"", "too-many-days", {"全年（考试）"}}));
    json["year"] = 2026;  // 365 days fit
    EXPECT_FALSE(CompilePlan(PlanOf(json), {}).error);
}

TEST(CompilePlan, AProgramOfMoreThan512TimersIsRefused) {
    Json json = Small();
    Json periods = Json::array();
    for (int k = 0; k < 171; ++k) {
        char start[6], end[6];
        // Period k runs two minutes from 60 + 4k minutes after midnight: k = 0 is 01:00-01:02 and
        // k = 170 is 12:20-12:22. The one-minute before bell of the next period therefore never
        // meets another bell.
        std::snprintf(start, sizeof start, "%02d:%02d", (60 + 4 * k) / 60, (60 + 4 * k) % 60);
        std::snprintf(end, sizeof end, "%02d:%02d", (62 + 4 * k) / 60, (62 + 4 * k) % 60);
        periods.push_back({{"start", start}, {"end", end}});
    }
    // A before bell, a start bell and an end bell make three timers per period: 171 x 3 = 513, one
    // over 512.
    json["timetables"]["课"]["before"] = {{"bell", "铃"}, {"minutes", 1}};
    json["timetables"]["课"]["periods"] = periods;
    // The week's days that ring are named, not its silent weekend.
    EXPECT_EQ(CompilePlan(PlanOf(json), {}).error, (PlanError{"", "too-many-timers", {"平常（课）"}}));
    // The same timetable on a list of days: the special program's days are named.
    Json listed = json;
    // The long timetable moves to 大, which rings only on 05-09, and 课 returns to Small's. Only the
    // special program then overflows.
    listed["timetables"]["大"] = listed["timetables"]["课"];
    listed["timetables"]["课"] = Small()["timetables"]["课"];
    listed["days"] = {{{"name", "开放日"}, {"dates", {"05-09"}}, {"timetable", "大"}}};
    EXPECT_EQ(CompilePlan(PlanOf(listed), {}).error, (PlanError{"", "too-many-timers", {"开放日（大）"}}));
    periods.erase(periods.end() - 1);  // 170 x 3 = 510 timers fit
    json["timetables"]["课"]["periods"] = periods;
    EXPECT_EQ(Compiled(PlanOf(json)).general.size(), 510u);
}

}  // namespace
}  // namespace plantest
