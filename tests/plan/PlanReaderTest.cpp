// The plan's text read: the reference school whole, and each mistake named by its place.
#include <gtest/gtest.h>

#include <functional>

#include "core/plan/PlanReader.h"
#include "core/plan/PlanWords.h"
#include "tests/card/NamedCases.h"
#include "tests/plan/PlanFixture.h"

namespace plantest {
namespace {

using namespace core::plan;
using namedcases::PrintTo;

// The reference school fixture is read through PlanOf, and fields are checked one by one against
// what its text spells out. Bell and Timetable are looked up by name, and the test dereferences
// their results directly.
TEST(ReadPlan, ReadsTheReferenceSchool) {
    const Plan plan = PlanOf(School());
    EXPECT_EQ(plan.name, "第一实验小学 2026 年作息");
    EXPECT_EQ(plan.year, 2026);
    EXPECT_EQ(plan.general, 0);
    ASSERT_EQ(plan.bells.size(), 4u);
    const core::BellRule& exam = plan.Bell("考试铃")->rule;
    EXPECT_EQ(exam.seconds, 30u);
    EXPECT_EQ(exam.music, std::vector<std::u16string>{u"考试铃.mp3"});
    EXPECT_EQ(exam.medium, core::MusicSource::External);
    EXPECT_EQ(exam.zones, 0xFu);

    ASSERT_EQ(plan.timetables.size(), 4u);
    const PlanTimetable& summer = *plan.Timetable("夏季");
    ASSERT_EQ(summer.periods.size(), 10u);
    // The timetable's defaults, and a period that overrides one with null.
    EXPECT_EQ(summer.periods[0].before, (BellUse{"预备铃", 2}));
    EXPECT_EQ(summer.periods[0].startBell, (BellUse{"上课铃", 0}));
    EXPECT_EQ(summer.periods[3].name, "课间操");
    EXPECT_FALSE(summer.periods[3].before);
    EXPECT_EQ(summer.periods[3].endBell, (BellUse{"下课铃", 0}));
    // A period keeps its place as a slash path from the document root. Errors use the same form,
    // so a mistake found after reading can still point at the period it came from.
    EXPECT_EQ(summer.periods[3].place, "/timetables/夏季/periods/3");
    // A timetable can set its own preparatory bell and lead. Here the exam timetable gives period
    // 2 a ten-minute lead, where the summer default is two minutes.
    EXPECT_EQ(plan.Timetable("考试")->periods[2].before, (BellUse{"预备铃", 10}));

    EXPECT_EQ(plan.week[1], "夏季");
    EXPECT_EQ(plan.week[6], "周六");
    EXPECT_FALSE(plan.week[0]);
    ASSERT_EQ(plan.seasons.size(), 1u);
    EXPECT_EQ(plan.seasons[0].from, (MonthDay{10, 8}));
    // The season starts later in the year than it ends, so it wraps over the year's end. The
    // reader keeps both ends exactly as written and does not reorder them.
    EXPECT_EQ(plan.seasons[0].to, (MonthDay{4, 30}));
    EXPECT_EQ(plan.seasons[0].week[5], "冬季");
    EXPECT_EQ(plan.holidays, (HolidayRule{"builtin", std::nullopt, 1}));
    ASSERT_EQ(plan.days.size(), 1u);
    // One day entry can list several ranges. Each range is read into a from/to pair, and the
    // entries keep the order in which they were written.
    EXPECT_EQ(plan.days[0].dates, (std::vector<DayRange>{{{6, 22}, {6, 24}}, {{12, 28}, {12, 31}}}));
    EXPECT_EQ(plan.days[0].timetable, "考试");
    // The three fields are the power bits, then the minutes before and the minutes after;
    // elsewhere the third field is changed through afterMinutes.
    EXPECT_EQ(plan.amplifier, (Amplifier{core::kPower1, 10, 10}));
}

// The alternative spellings are checked against what they become: the play and loop words map to
// mode numbers, and a list of power names maps to the OR of their bits.
TEST(ReadPlan, TakesEveryFormOfTimeAndDateAndTheBellWords) {
    Json json = Small();
    json["bells"]["铃"]["play"] = "shuffle";
    json["bells"]["铃"]["loop"] = "loop-all";
    json["bells"]["铃"]["power"] = {"power2"};
    auto& periods = json["timetables"]["课"]["periods"];
    // A one-digit hour is accepted in a time. A date is stricter: "6-24" is refused in
    // RangeHalfADate below.
    periods[0]["start"] = "8:00";
    periods.push_back({{"start", "09:00:30"}, {"end", "09:45"}, {"end-bell", nullptr}});
    // A date range may cross the year's end. "12-30..01-02" is kept as the pair {12,30}..{1,2} and
    // is not split into two ranges.
    json["days"] = {{{"dates", {"12-30..01-02"}}, {"timetable", nullptr}}};
    const Plan plan = PlanOf(json);
    EXPECT_EQ(plan.Bell("铃")->rule.playMode, 1);
    EXPECT_EQ(plan.Bell("铃")->rule.loopMode, 1);
    EXPECT_EQ(plan.Bell("铃")->rule.power, core::kPower2);
    const auto& read = plan.Timetable("课")->periods;
    EXPECT_EQ(read[0].start, (core::TimeOfDay{8, 0, 0}));
    EXPECT_EQ(read[1].start, (core::TimeOfDay{9, 0, 30}));
    EXPECT_FALSE(read[1].endBell);
    EXPECT_EQ(read[1].startBell, (BellUse{"铃", 0}));
    EXPECT_EQ(plan.days[0].dates, (std::vector<DayRange>{{{12, 30}, {1, 2}}}));
}

// --- every mistake named by its place ------------------------------------------------------------

struct BadPlan {
    // The name is used to name each parameterised case.
    const char* name;
    // The change mutates a fresh copy of Small() to bring in exactly one mistake.
    std::function<void(Json&)> change;
    // This is the single error the reader must report: the place, the code, and for some codes a
    // second place that the error refers to.
    PlanError error;
};

// Each entry must be the first mistake the reader meets, because only one error comes back.
// YearTooLarge and YearFarAway differ by JSON type: 1e30 is stored as a floating-point number, so
// it is wrong-type, while 99999999999 is an integer, so it is out-of-range.
const BadPlan kBadPlans[] = {
    {"NotAPlan", [](Json& j) { j["format"] = "tavrel-card"; }, {"/format", "not-a-plan"}},
    {"LaterVersion", [](Json& j) { j["version"] = 2; }, {"/version", "not-a-plan"}},
    {"UnknownField", [](Json& j) { j["colour"] = "red"; }, {"/colour", "unknown-field"}},
    {"NoWeek", [](Json& j) { j.erase("week"); }, {"/week", "missing-field"}},
    {"YearTooLarge", [](Json& j) { j["year"] = 1e30; }, {"/year", "wrong-type"}},
    {"YearFarAway", [](Json& j) { j["year"] = 99999999999ull; }, {"/year", "out-of-range"}},
    {"NoSuchGeneralProgram", [](Json& j) { j["general"] = "SPSCH01"; }, {"/general", "not-a-general-program"}},
    {"BellWithWeekdays", [](Json& j) { j["bells"]["铃"]["weekdays"] = {"mon"}; },
     {"/bells/铃/weekdays", "unknown-field"}},
    {"BellWithMinutes", [](Json& j) { j["bells"]["铃"]["minutes-before"] = 2; },
     {"/bells/铃/minutes-before", "unknown-field"}},
    {"BellWithoutMusic", [](Json& j) { j["bells"]["铃"]["music"] = Json::array(); }, {"/bells/铃/music", "no-music"}},
    {"BellOfNoSeconds", [](Json& j) { j["bells"]["铃"]["seconds"] = 0; }, {"/bells/铃/seconds", "out-of-range"}},
    {"BadPlayMode", [](Json& j) { j["bells"]["铃"]["play"] = "backwards"; }, {"/bells/铃/play", "out-of-range"}},
    {"UnknownBell", [](Json& j) { j["timetables"]["课"]["start-bell"] = "钟"; },
     {"/timetables/课/start-bell", "unknown-bell"}},
    {"UnknownBellOfAPeriod",
     [](Json& j) { j["timetables"]["课"]["periods"][0]["before"] = {{"bell", "钟"}, {"minutes", 2}}; },
     {"/timetables/课/periods/0/before/bell", "unknown-bell"}},
    {"BeforeWithoutMinutes", [](Json& j) { j["timetables"]["课"]["before"] = {{"bell", "铃"}}; },
     {"/timetables/课/before/minutes", "missing-field"}},
    {"BadTime", [](Json& j) { j["timetables"]["课"]["periods"][0]["end"] = "24:00"; },
     {"/timetables/课/periods/0/end", "bad-time"}},
    {"TimeWithoutColon", [](Json& j) { j["timetables"]["课"]["periods"][0]["start"] = "0800"; },
     {"/timetables/课/periods/0/start", "bad-time"}},
    {"EndBeforeStart", [](Json& j) { j["timetables"]["课"]["periods"][0]["end"] = "07:59"; },
     {"/timetables/课/periods/0/end", "end-before-start"}},
    {"NoPeriods", [](Json& j) { j["timetables"]["课"]["periods"] = Json::array(); },
     {"/timetables/课/periods", "no-periods"}},
    {"UnknownTimetableInTheWeek", [](Json& j) { j["week"]["sat"] = "周六"; }, {"/week/sat", "unknown-timetable"}},
    {"WeekWithoutADay", [](Json& j) { j["week"].erase("sun"); }, {"/week/sun", "missing-field"}},
    {"WeekOfAnUnknownDay", [](Json& j) { j["week"]["someday"] = nullptr; }, {"/week/someday", "unknown-field"}},
    {"SeasonOfNoDay",
     [](Json& j) { j["seasons"] = {{{"from", "02-30"}, {"to", "03-01"}, {"week", j["week"]}}}; },
     {"/seasons/0/from", "bad-date"}},
    {"LeapDayOfAnOrdinaryYear", [](Json& j) { j["days"] = {{{"dates", {"02-29"}}, {"timetable", nullptr}}}; },
     {"/days/0/dates/0", "bad-date"}},
    {"RangeHalfADate", [](Json& j) { j["days"] = {{{"dates", {"06-22..6-24"}}, {"timetable", nullptr}}}; },
     {"/days/0/dates/0", "bad-date"}},
    {"DayInTwoEntries",
     [](Json& j) {
         // The second entry's 06-24 lies inside the first entry's 06-22..06-24. The later place is
         // blamed, and the error's third field names the earlier date.
         j["days"] = {{{"dates", {"06-22..06-24"}}, {"timetable", nullptr}}, {{"dates", {"06-24"}}, {"timetable", "课"}}};
     },
     {"/days/1/dates/0", "day-in-two-entries", {"/days/0/dates/0"}}},
    {"DayOfAnUnknownTimetable", [](Json& j) { j["days"] = {{{"dates", {"06-22"}}, {"timetable", "考试"}}}; },
     {"/days/0/timetable", "unknown-timetable"}},
    {"HolidaysOfAnUnknownTimetable",
     [](Json& j) { j["holidays"] = {{"calendar", "builtin"}, {"days-off", "假日"}}; },
     {"/holidays/days-off", "unknown-timetable"}},
    {"WorkdaysNotAWeekday", [](Json& j) { j["holidays"] = {{"calendar", "builtin"}, {"workdays", "monday"}}; },
     {"/holidays/workdays", "bad-weekday"}},
    {"AmplifierWithoutPower", [](Json& j) { j["amplifier"] = {{"power", Json::array()}, {"before-minutes", 1}, {"after-minutes", 1}}; },
     {"/amplifier/power", "no-power"}},
    {"AmplifierOnAtTheFirstBell",
     [](Json& j) { j["amplifier"] = {{"power", {"power1"}}, {"before-minutes", 0}, {"after-minutes", 1}}; },
     {"/amplifier/before-minutes", "out-of-range"}},
};

class ReadBadPlan : public testing::TestWithParam<BadPlan> {};

TEST_P(ReadBadPlan, NamesTheMistakeByItsPlace) {
    Json json = Small();
    GetParam().change(json);
    // The mutated JSON is dumped and read back as text, so each case goes through the whole
    // reading path and not just the structure check.
    const PlanReading read = ReadPlan(json.dump());
    // A failed reading yields no plan at all, never a partial one alongside the error.
    EXPECT_FALSE(read.plan);
    ASSERT_TRUE(read.error);
    // PlanErrorText is streamed as the failure message, so a mismatch shows the reader's own
    // wording.
    EXPECT_EQ(*read.error, GetParam().error) << PlanErrorText(*read.error);
}

INSTANTIATE_TEST_SUITE_P(Mistakes, ReadBadPlan, testing::ValuesIn(kBadPlans), namedcases::kCaseName);

TEST(ReadPlan, RefusesTextThatIsNoPlanBeforeReadingIt) {
    EXPECT_EQ(ReadPlan("{\"format\": \n  tavrel}").error, (PlanError{"", "bad-json", {}, 2, 4}));
    // A key given twice is refused at its place. It is not silently resolved to one of the two
    // values.
    EXPECT_EQ(ReadPlan(R"({"year": 2026, "year": 2027})").error, (PlanError{"/year", "repeated-key"}));
    // kDeepestPlan + 1 unclosed brackets are refused as too-deep and not as bad-json. The depth
    // limit therefore trips before the parser would find the missing closers.
    EXPECT_EQ(ReadPlan(std::string(kDeepestPlan + 1, '[')).error, (PlanError{"", "too-deep"}));
    // Brackets inside a string are text, not nesting.
    const std::string deepName = "\"" + std::string(100, '[') + "\"";
    // The 100 brackets sit inside a string and do not count as nesting. Reading gets past the text
    // checks and stops at the first missing field, "/format".
    EXPECT_EQ(ReadPlan("{\"name\": " + deepName + "}").error, (PlanError{"/format", "missing-field"}));
    // One byte over kLargestPlan is refused as too-large. Spaces alone would otherwise fail as
    // bad-json, so size is checked before parsing.
    EXPECT_EQ(ReadPlan(std::string(kLargestPlan + 1, ' ')).error, (PlanError{"", "too-large"}));
}

// The text is the place, a full-width colon, then the message. A second place is spliced into the
// message, and a bad-json error with no place gives its line and column instead.
TEST(PlanErrorText, SaysThePlaceThenTheProblemInThePlansOrTheDocumentsWords) {
    EXPECT_EQ(PlanErrorText({"/timetables/课/periods/0/end", "end-before-start"}),
              "/timetables/课/periods/0/end：结束时间早于开始时间。");
    EXPECT_EQ(PlanErrorText({"/days/1/dates/0", "day-in-two-entries", {"/days/0/dates/0"}}),
              "/days/1/dates/0：这一天已写在 /days/0/dates/0。");
    EXPECT_EQ(PlanErrorText({"/colour", "unknown-field"}), "/colour：未知的字段。");
    EXPECT_EQ(PlanErrorText({"", "bad-json", {}, 2, 3}), "第 2 行第 3 列：不是有效的JSON。");
}

}  // namespace
}  // namespace plantest
