/*
 * Tests the timetable parser and the bell generator that turns a timetable into music timers.
 * ParseTimetable reads comma- or tab-separated lines into Periods that carry their 1-based line
 * and a bell set, or into errors with no periods when any row is bad. GenerateBells takes those
 * periods and the preparatory, start and end BellRules and gives timer rows in time order; where
 * bells clash it keeps one and lists the other as a DroppedBell, and a bad rule or a bell outside
 * the day refuses everything through a DraftRefusal. The helpers flatten periods, rows and dropped
 * bells to text so that failures print readable differences.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/editing/DraftTexts.h"
#include "core/editing/Timetable.h"
#include "tests/editing/Shorthands.h"

using namespace core;

namespace {

// Writes each period as one text line with unpadded numbers, so two lists are compared by name,
// times, line and bells through a plain string comparison.
std::string PeriodsWritten(const std::vector<Period>& periods) {
    std::string text;
    for (const Period& p : periods) {
        text += p.name + " " + std::to_string(p.start.hour) + ":" + std::to_string(p.start.minute) + ":" +
                std::to_string(p.start.second) + "-" + std::to_string(p.end.hour) + ":" +
                std::to_string(p.end.minute) + ":" + std::to_string(p.end.second) + " @" +
                std::to_string(p.line) + " bells " + std::to_string(p.bells) + "\n";
    }
    return text;
}

struct GoodCase {
    const char* name;
    std::string text;
    std::vector<Period> periods;
};

class GoodTimetable : public ::testing::TestWithParam<GoodCase> {};

// A good text gives no errors, and its periods come in the order they are written, not sorted by
// time.
TEST_P(GoodTimetable, GivesItsPeriodsInWrittenOrder) {
    const Timetable table = ParseTimetable(GetParam().text);
    EXPECT_TRUE(table.errors.empty());
    EXPECT_EQ(PeriodsWritten(table.periods), PeriodsWritten(GetParam().periods));
}

const Period kFirst{"第一节", T(8, 0), T(8, 45), 1};
const Period kSecond{"第二节", T(8, 55), T(9, 40), 2};

Period At(Period p, std::size_t line) {
    p.line = line;
    return p;
}

// Hours may have one digit, and times may be written without colons ("0800", "084500"). Fields may
// be separated by a comma, a full-width comma or a tab, mixed on one line. A first line without
// times is a header that still counts for line numbers, and blank lines or rows of empty fields
// are skipped but counted. Bell words may be split by spaces, 、 or /, and English start and end
// are taken too. A field is unquoted spreadsheet-style only when it opens and closes with a quote,
// with "" inside read as one quote.
INSTANTIATE_TEST_SUITE_P(
    Forms, GoodTimetable,
    ::testing::Values(
        GoodCase{"CommaLf", "第一节,08:00,08:45\n第二节,08:55,09:40\n", {kFirst, kSecond}},
        GoodCase{"BomCrlf", "\xEF\xBB\xBF第一节,08:00,08:45\r\n第二节,08:55,09:40\r\n", {kFirst, kSecond}},
        GoodCase{"NoLastLineEnd", "第一节,08:00,08:45\n第二节,08:55,09:40", {kFirst, kSecond}},
        GoodCase{"TabsAndSpaces", "第一节\t 8:00 \t08:45\n 第二节 \t8:55\t9:40\n", {kFirst, kSecond}},
        GoodCase{"TabAndCommaOnOneLine", "第一节,08:00\t08:45\n", {kFirst}},
        GoodCase{"FullWidthComma", "第一节，08:00，08:45\n第二节 ， 08:55 ，09:40\n", {kFirst, kSecond}},
        GoodCase{"Header",
                 "节次,开始,结束\n第一节,08:00,08:45\n第二节,08:55,09:40\n",
                 {At(kFirst, 2), At(kSecond, 3)}},
        GoodCase{"BlankLinesAndEmptyColumns",
                 "\n第一节,08:00,08:45,,\n   \n,,\n\t\n第二节,08:55,09:40\n",
                 {At(kFirst, 2), At(kSecond, 6)}},
        GoodCase{"Seconds", "早读,07:30:30,07:59:59\n", {{"早读", T(7, 30, 30), T(7, 59, 59), 1}}},
        GoodCase{"TimesWithoutColons", "第一节,0800,084500\n", {kFirst}},
        GoodCase{"BellsOfAPeriod",
                 "课间操,09:40,10:05,上课铃 下课铃\n午休,11:40,13:00,无\n"
                 "a,14:00,14:40,预备、上课/下课\nb,15:00,15:40, end  start \n",
                 {{"课间操", T(9, 40), T(10, 5), 1, BellBit(BellKind::Start) | BellBit(BellKind::End)},
                  {"午休", T(11, 40), T(13, 0), 2, 0},
                  {"a", T(14, 0), T(14, 40), 3, kEveryBell},
                  {"b", T(15, 0), T(15, 40), 4, BellBit(BellKind::Start) | BellBit(BellKind::End)}}},
        GoodCase{"DayEdgesAndNoLength",
                 "a,0:00,0:00\nb,23:59:59,23:59:59\n",
                 {{"a", T(0, 0), T(0, 0), 1}, {"b", T(23, 59, 59), T(23, 59, 59), 2}}},
        GoodCase{
            "OutOfOrderKept", "第二节,08:55,09:40\n第一节,08:00,08:45\n", {At(kSecond, 1), At(kFirst, 2)}},
        GoodCase{"EmptyName", ",08:00,08:45\n", {{"", T(8, 0), T(8, 45), 1}}},
        GoodCase{"QuotedAsSpreadsheetsWrite",
                 "\"第一节, 上午\",\"08:00\", 08:45\n\"a \"\"b\"\"\" ,08:55,09:40\n",
                 {{"第一节, 上午", T(8, 0), T(8, 45), 1}, {"a \"b\"", T(8, 55), T(9, 40), 2}}},
        GoodCase{"QuotesTakenAsWritten",
                 "a\"b,08:00,08:45\n\"c,08:55,09:40\n\"d\"e,10:00,10:45\n",
                 {{"a\"b", T(8, 0), T(8, 45), 1},
                  {"\"c", T(8, 55), T(9, 40), 2},
                  {"\"d\"e", T(10, 0), T(10, 45), 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::string text;
    std::vector<TimetableError> errors;
};

class BadTimetable : public ::testing::TestWithParam<BadCase> {};

// Every bad row is reported with its line, and the good rows beside them are dropped too.
TEST_P(BadTimetable, NamesEveryBadRowAndGivesNoPeriods) {
    const Timetable table = ParseTimetable(GetParam().text);
    EXPECT_EQ(table.errors, GetParam().errors);
    EXPECT_TRUE(table.periods.empty());
}

using P = TimetableProblem;

INSTANTIATE_TEST_SUITE_P(
    Rows, BadTimetable,
    ::testing::Values(
        BadCase{"MissingField", "第一节,08:00,08:45\n第二节,08:55\n", {{2, P::TooFewFields}}},
        BadCase{"NameOnly", "第一节\n", {{1, P::TooFewFields}}},
        BadCase{"NoBellNamed", "第一节,08:00,08:45,音乐\n", {{1, P::BadBells}}},
        BadCase{"OneWordNoBell", "第一节,08:00,08:45,上课铃 音乐\n", {{1, P::BadBells}}},
        BadCase{"ExtraField", "第一节,08:00,08:45,上课铃,音乐\n", {{1, P::TooManyFields}}},
        BadCase{"Hour24", "a,08:00,08:45\nb,24:00,24:30\n", {{2, P::BadTime}}},
        BadCase{"Minute60", "a,08:00,08:45\nb,08:60,09:00\n", {{2, P::BadTime}}},
        BadCase{"Second60", "a,08:00,08:45\nb,08:50:60,09:00\n", {{2, P::BadTime}}},
        BadCase{"OneDigitMinute", "a,08:00,08:45\nb,8:5,9:00\n", {{2, P::BadTime}}},
        BadCase{"ThreeDigitHour", "a,08:00,08:45\nb,008:50,09:00\n", {{2, P::BadTime}}},
        BadCase{"FullWidthColon", "a,08:00,08:45\nb,08：50,09:00\n", {{2, P::BadTime}}},
        BadCase{"NegativeHour", "a,08:00,08:45\nb,-1:50,09:00\n", {{2, P::BadTime}}},
        BadCase{"NoTimeAtAll", "a,08:00,08:45\nb,午休,13:00\n", {{2, P::BadTime}}},
        BadCase{"EndBeforeStart", "第一节,08:45,08:00\n", {{1, P::EndBeforeStart}}},
        BadCase{"EndASecondBeforeStart", "a,08:45:01,08:45\n", {{1, P::EndBeforeStart}}},
        BadCase{"NotUtf8", "第一节,08:00,08:45\n\xB5\xDA\xB6\xFE\xBD\xDA,08:55,09:40\n", {{2, P::NotUtf8}}},
        BadCase{"Empty", "", {{0, P::NoPeriods}}},
        BadCase{"BlankLinesOnly", "\r\n  \n,,\n", {{0, P::NoPeriods}}},
        BadCase{"HeaderOnly", "\xEF\xBB\xBF节次,开始,结束\r\n", {{0, P::NoPeriods}}},
        // Only the first row can be a header: later rows without times are errors.
        BadCase{"SecondHeader", "节次,开始,结束\n节次,开始,结束\n", {{2, P::BadTime}}},
        BadCase{"EveryBadRow",
                "a,08:00\nb,08:00,08:45\nc,25:00,26:00\nd,09:00,08:00\n\ne,1,2,3,4\n",
                {{1, P::TooFewFields}, {3, P::BadTime}, {4, P::EndBeforeStart}, {6, P::TooManyFields}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds count identical valid rows, so only the count decides the outcome.
std::string Periods(std::size_t count) {
    std::string text;
    for (std::size_t k = 0; k < count; ++k) text += "p,08:00,08:45\n";
    return text;
}

// kMaxPeriods rows are taken; one more gives a single whole-text error and no periods.
TEST(TimetableLimits, TakesAsManyPeriodsAsAProgramHoldsTimers) {
    EXPECT_EQ(ParseTimetable(Periods(kMaxPeriods)).periods.size(), kMaxPeriods);
    const Timetable tooMany = ParseTimetable(Periods(kMaxPeriods + 1));
    EXPECT_EQ(tooMany.errors, (std::vector<TimetableError>{{0, P::TooManyPeriods}}));
    EXPECT_TRUE(tooMany.periods.empty());
}

TEST(TimetableLimits, RefusesATextLargerThanATimetableWithoutReadingIt) {
    std::string text = "a,08:00,08:45\n";
    text.resize(kLargestTimetable, ' ');
    EXPECT_TRUE(ParseTimetable(text).errors.empty());
    text += ' ';
    EXPECT_EQ(ParseTimetable(text).errors, (std::vector<TimetableError>{{0, P::TooLarge}}));
}

// Each row message must begin with the line number and have its %1 placeholder filled, and the
// whole-text messages must show the limits as numbers.
TEST(TimetableErrorText, NamesTheLineOfARowAndTheLimitsAsTheyAre) {
    for (const P problem : {P::TooFewFields, P::TooManyFields, P::BadBells, P::BadTime, P::EndBeforeStart, P::NotUtf8}) {
        const std::string text = TimetableErrorText({37, problem});
        EXPECT_TRUE(text.starts_with("第 37 行：")) << text;
        EXPECT_EQ(text.find("%1"), std::string::npos) << text;
    }
    EXPECT_EQ(TimetableErrorText({0, P::NoPeriods}), "课表中没有任何一节课。");
    EXPECT_NE(TimetableErrorText({0, P::TooLarge}).find(std::to_string(kLargestTimetable)),
              std::string::npos);
    EXPECT_NE(TimetableErrorText({0, P::TooManyPeriods}).find(std::to_string(kMaxPeriods)),
              std::string::npos);
}

// Generation.

const std::vector<Period> kDay = {{"第一节", T(8, 0), T(8, 45), 1}, {"第二节", T(8, 55), T(9, 40), 2}};

// With minutesBefore 2, a preparatory bell for an 08:00 start rings 07:58:00 to 07:58:20; the
// expectations below show start and end bells ring at the period's own times, whatever
// minutesBefore holds.
BellRule Rule(BellKind kind, std::u16string music) {
    BellRule rule{kind};
    rule.enabled = true;
    rule.minutesBefore = 2;
    rule.seconds = 20;
    rule.music = {std::move(music)};
    return rule;
}

BellRules AllThree() {
    BellRules rules;
    rules.preparatory = Rule(BellKind::Preparatory, u"pre.mp3");
    rules.start = Rule(BellKind::Start, u"start.mp3");
    rules.end = Rule(BellKind::End, u"end.mp3");
    return rules;
}

// "07:58:00-07:58:20 pre.mp3" for each row (the names are ASCII).
std::vector<std::string> Bells(const std::vector<TimerData>& rows) {
    std::vector<std::string> bells;
    for (const TimerData& row : rows) {
        const TimerRecord& r = row.record;
        char text[32];
        std::snprintf(text, sizeof text, "%02u:%02u:%02u-%02u:%02u:%02u", unsigned{r.startHour},
                      unsigned{r.startMinute}, unsigned{r.startSecond}, unsigned{r.endHour},
                      unsigned{r.endMinute}, unsigned{r.endSecond});
        std::string bell = text;
        // Each UTF-16 unit is cut to one char, which keeps ASCII names intact.
        for (const std::u16string& name : row.musicNames) bell += " " + std::string(name.begin(), name.end());
        bells.push_back(bell);
    }
    return bells;
}

struct RuleCase {
    const char* name;
    bool preparatory, start, end;
    std::vector<std::string> bells;
};

class BellsOfRules : public ::testing::TestWithParam<RuleCase> {};

// Each enabled kind rings once for every period, and the rows of all periods are merged in time
// order; with all three enabled, the two periods give six rows interleaved.
TEST_P(BellsOfRules, RingEachEnabledBellOfEveryPeriodInTimeOrder) {
    BellRules rules = AllThree();
    rules.preparatory.enabled = GetParam().preparatory;
    rules.start.enabled = GetParam().start;
    rules.end.enabled = GetParam().end;
    const Generated generated = GenerateBells(kDay, rules, CardFileKind::GeneralSchedule);
    EXPECT_FALSE(generated.refusal);
    EXPECT_EQ(Bells(generated.rows), GetParam().bells);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BellsOfRules,
    ::testing::Values(
        RuleCase{
            "Preparatory", true, false, false, {"07:58:00-07:58:20 pre.mp3", "08:53:00-08:53:20 pre.mp3"}},
        RuleCase{"Start", false, true, false, {"08:00:00-08:00:20 start.mp3", "08:55:00-08:55:20 start.mp3"}},
        RuleCase{"End", false, false, true, {"08:45:00-08:45:20 end.mp3", "09:40:00-09:40:20 end.mp3"}},
        RuleCase{"AllThree",
                 true,
                 true,
                 true,
                 {"07:58:00-07:58:20 pre.mp3", "08:00:00-08:00:20 start.mp3", "08:45:00-08:45:20 end.mp3",
                  "08:53:00-08:53:20 pre.mp3", "08:55:00-08:55:20 start.mp3", "09:40:00-09:40:20 end.mp3"}},
        RuleCase{"None", false, false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Bells that would clash: which rings, which gives way, and why.
struct ClashCase {
    const char* name;
    std::vector<Period> periods;
    // May be null, which leaves AllThree unchanged.
    void (*adjust)(BellRules&);
    std::vector<std::string> bells;
    std::vector<DroppedBell> dropped;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const ClashCase& c, std::ostream* out) { *out << c.name; }

// Dropped bells are compared through DroppedBellText, so the expected list and the message text
// are checked together.
std::string DroppedWritten(const std::vector<DroppedBell>& dropped, std::span<const Period> periods) {
    std::string text;
    for (const DroppedBell& bell : dropped) text += DroppedBellText(bell, periods) + "\n";
    return text;
}

class BellClashes : public ::testing::TestWithParam<ClashCase> {};

TEST_P(BellClashes, RingTheBellOfHigherRankAndSayWhichGaveWay) {
    BellRules rules = AllThree();
    if (GetParam().adjust) GetParam().adjust(rules);
    const Generated generated = GenerateBells(GetParam().periods, rules, CardFileKind::GeneralSchedule);
    EXPECT_FALSE(generated.refusal);
    EXPECT_EQ(Bells(generated.rows), GetParam().bells);
    EXPECT_EQ(DroppedWritten(generated.dropped, GetParam().periods),
              DroppedWritten(GetParam().dropped, GetParam().periods));
}

// Periods given this set ring no preparatory bell.
constexpr BellSet kStartAndEnd = BellBit(BellKind::Start) | BellBit(BellKind::End);
constexpr auto kPre = BellKind::Preparatory;
constexpr auto kStart = BellKind::Start;
constexpr auto kEnd = BellKind::End;

// A DroppedBell holds the index of the period whose bell gives way, its kind, its time, the index
// of the other period, and the kind of that period's bell, or nullopt when the dropped bell falls
// inside that period. As seen here, a start bell outranks an end bell, which outranks a
// preparatory bell, and at equal rank the earlier-written period rings. Indices follow written
// order, even when rows come out in time order.
INSTANTIATE_TEST_SUITE_P(
    Timetables, BellClashes,
    ::testing::Values(
        // A break with no preparatory bell between two lessons, each period starting as the one
        // before ends.
        ClashCase{"BackToBack",
                  {{"第二节", T(8, 55), T(9, 40), 1},
                   {"课间操", T(9, 40), T(10, 5), 2, kStartAndEnd},
                   {"第三节", T(10, 5), T(10, 50), 3}},
                  nullptr,
                  {"08:53:00-08:53:20 pre.mp3", "08:55:00-08:55:20 start.mp3", "09:40:00-09:40:20 start.mp3",
                   "10:05:00-10:05:20 start.mp3", "10:50:00-10:50:20 end.mp3"},
                  {{0, kEnd, T(9, 40), 1, kStart}, {2, kPre, T(10, 3), 1, std::nullopt}, {1, kEnd, T(10, 5), 2, kStart}}},
        // Written out of order; the break is a minute, so the next preparatory bell would ring
        // in the lesson before.
        ClashCase{"PreparatoryInsideTheLessonBefore",
                  {{"b", T(8, 46), T(9, 30), 1}, {"a", T(8, 0), T(8, 45), 2}},
                  [](BellRules& r) { r.end.seconds = 60; },
                  {"07:58:00-07:58:20 pre.mp3", "08:00:00-08:00:20 start.mp3", "08:45:00-08:46:00 end.mp3",
                   "08:46:00-08:46:20 start.mp3", "09:30:00-09:31:00 end.mp3"},
                  {{0, kPre, T(8, 44), 1, std::nullopt}}},
        ClashCase{"PreparatoryAsTheLessonBeforeEnds",
                  {{"a", T(8, 0), T(8, 2), 1}, {"b", T(8, 4), T(8, 50), 2}},
                  nullptr,
                  {"07:58:00-07:58:20 pre.mp3", "08:00:00-08:00:20 start.mp3", "08:02:00-08:02:20 end.mp3",
                   "08:04:00-08:04:20 start.mp3", "08:50:00-08:50:20 end.mp3"},
                  {{1, kPre, T(8, 2), 0, kEnd}}},
        ClashCase{"EndBellStillRingingAsTheNextStarts",
                  {{"a", T(8, 0), T(8, 45), 1, kStartAndEnd}, {"b", T(8, 45, 10), T(9, 30), 2, kStartAndEnd}},
                  nullptr,
                  {"08:00:00-08:00:20 start.mp3", "08:45:10-08:45:30 start.mp3", "09:30:00-09:30:20 end.mp3"},
                  {{0, kEnd, T(8, 45), 1, kStart}}},
        ClashCase{"OverlapInOtherZonesRingsBoth",
                  {{"a", T(8, 0), T(8, 45), 1, kStartAndEnd}, {"b", T(8, 45, 10), T(9, 30), 2, kStartAndEnd}},
                  [](BellRules& r) {
                      // The end bell rings 08:45:00 to 08:45:20 and the next start bell begins at
                      // 08:45:10, yet with zones that do not meet both ring.
                      r.end.zones = 0x1;
                      r.start.zones = 0x2;
                  },
                  {"08:00:00-08:00:20 start.mp3", "08:45:00-08:45:20 end.mp3", "08:45:10-08:45:30 start.mp3",
                   "09:30:00-09:30:20 end.mp3"},
                  {}},
        ClashCase{"OneSecondInOtherZonesStillClashes",
                  {{"a", T(8, 0), T(8, 45), 1, kStartAndEnd}, {"b", T(8, 45), T(9, 30), 2, kStartAndEnd}},
                  [](BellRules& r) {
                      // Bells starting on the same second still clash although their zones do not
                      // meet, and the start bell rings.
                      r.end.zones = 0x1;
                      r.start.zones = 0x2;
                  },
                  {"08:00:00-08:00:20 start.mp3", "08:45:00-08:45:20 start.mp3", "09:30:00-09:30:20 end.mp3"},
                  {{0, kEnd, T(8, 45), 1, kStart}}},
        ClashCase{"OtherDaysRingBoth",
                  {{"a", T(8, 0), T(8, 45), 1, kStartAndEnd}, {"b", T(8, 45), T(9, 30), 2, kStartAndEnd}},
                  [](BellRules& r) { r.end.weekdays = 0x40; },
                  {"08:00:00-08:00:20 start.mp3", "08:45:00-08:45:20 end.mp3", "08:45:00-08:45:20 start.mp3",
                   "09:30:00-09:30:20 end.mp3"},
                  {}},
        ClashCase{"TwoPeriodsAtOnceTheFirstRings",
                  {{"a", T(8, 0), T(8, 45), 1}, {"b", T(8, 0), T(8, 30), 2}},
                  nullptr,
                  {"07:58:00-07:58:20 pre.mp3", "08:00:00-08:00:20 start.mp3", "08:30:00-08:30:20 end.mp3",
                   "08:45:00-08:45:20 end.mp3"},
                  {{1, kPre, T(7, 58), 0, kPre}, {1, kStart, T(8, 0), 0, kStart}}},
        ClashCase{"APeriodWithoutBells",
                  {{"午休", T(11, 40), T(13, 0), 1, 0}},
                  nullptr,
                  {},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Names are put in as written, so a %2 inside a name is not taken for a placeholder; times show
// seconds, and the nullopt form says the bell falls within the other period.
TEST(DroppedBellText, NamesBothPeriodsAndBellsAndTakesNamesAsWritten) {
    const std::vector<Period> periods = {{"第二节", T(8, 55), T(9, 40), 1}, {"课间操 %2", T(9, 40), T(10, 5), 2}};
    EXPECT_EQ(DroppedBellText({0, kEnd, T(9, 40), 1, kStart}, periods),
              "第二节的下课铃（09:40:00）不响：课间操 %2的上课铃在同一时间响。");
    EXPECT_EQ(DroppedBellText({0, kPre, T(9, 41), 1, std::nullopt}, periods),
              "第二节的预备铃（09:41:00）不响：它落在课间操 %2之内。");
}

// Each bell copies its rule's music, medium, zones and power into a music timer. It starts at the
// period start and ends the rule's seconds later, so 75 s from 08:00:00 gives 08:01:15. Weekdays
// are copied on general rows and left 0 on special ones, and every other field stays as in a
// default TimerData.
TEST(GenerateBells, EachBellIsAMusicTimerWithItsRulesValues) {
    BellRules rules;
    rules.start = Rule(BellKind::Start, u"上课.mp3");
    rules.start.music.push_back(u"铃声2.mp3");
    rules.start.medium = MusicSource::External;
    rules.start.zones = 0x0003;
    rules.start.weekdays = 0x02;
    rules.start.power = kPower1 | kHoldPower;
    rules.start.seconds = 75;

    for (const CardFileKind kind : {CardFileKind::GeneralSchedule, CardFileKind::SpecialSchedule}) {
        const Generated generated = GenerateBells(std::span(kDay).first(1), rules, kind);
        ASSERT_EQ(generated.rows.size(), 1u);
        TimerData expected;
        expected.record.weekdays = kind == CardFileKind::GeneralSchedule ? 0x02 : 0;
        std::tie(expected.record.startHour, expected.record.startMinute, expected.record.startSecond) =
            std::tuple(8, 0, 0);
        std::tie(expected.record.endHour, expected.record.endMinute, expected.record.endSecond) =
            std::tuple(8, 1, 15);
        expected.record.zones = 0x0003;
        expected.record.power = kPower1 | kHoldPower;
        expected.record.mode = kMusicTimer;
        expected.record.musicCount = 2;
        expected.musicNames = {u"上课.mp3", u"铃声2.mp3"};
        expected.source = MusicSource::External;
        EXPECT_EQ(generated.rows[0], expected);
    }
}

struct OutsideCase {
    const char* name;
    std::vector<Period> periods;
    BellKind kind;
    int minutesBefore;
    std::uint32_t seconds;
    std::optional<DraftRefusal> refusal;
};

class BellsAtDayEdges : public ::testing::TestWithParam<OutsideCase> {};

// A bell that begins before 00:00:00, or whose ringing runs past 23:59:59, refuses the whole
// timetable with no rows, and the refusal lists every period at fault by index.
TEST_P(BellsAtDayEdges, RefuseTheWholeTimetableNamingThePeriodsOutsideTheDay) {
    BellRules rules;
    BellRule& rule = GetParam().kind == BellKind::Preparatory ? rules.preparatory
                     : GetParam().kind == BellKind::Start     ? rules.start
                                                              : rules.end;
    rule.enabled = true;
    rule.minutesBefore = GetParam().minutesBefore;
    rule.seconds = GetParam().seconds;
    const Generated generated = GenerateBells(GetParam().periods, rules, CardFileKind::GeneralSchedule);
    EXPECT_EQ(generated.refusal, GetParam().refusal);
    EXPECT_EQ(generated.rows.empty(), GetParam().refusal.has_value());
}

using D = DraftProblem;

// 00:01 less 2 minutes falls before midnight, while 00:02 less 2 gives exactly 00:00:00, which is
// allowed. An end bell at 23:59:39 rings 20 seconds up to 23:59:59 and is taken; at 23:59:40, a
// start bell's ringing reaches 24:00:00 and is refused. Periods a and c are listed as {0, 2} in
// index order.
INSTANTIATE_TEST_SUITE_P(
    Edges, BellsAtDayEdges,
    ::testing::Values(
        OutsideCase{"PreparatoryBeforeMidnight",
                    {{"a", T(0, 1), T(0, 30), 1}, {"b", T(8, 0), T(8, 45), 2}, {"c", T(0, 0), T(0, 5), 3}},
                    BellKind::Preparatory,
                    2,
                    20,
                    DraftRefusal{D::ShiftBeforeDayStart, {0, 2}}},
        OutsideCase{"PreparatoryAtMidnight",
                    {{"a", T(0, 2), T(0, 30), 1}},
                    BellKind::Preparatory,
                    2,
                    20,
                    std::nullopt},
        OutsideCase{"EndPastTheDay",
                    {{"a", T(8, 0), T(8, 45), 1}, {"b", T(23, 0), T(23, 59, 50), 2}},
                    BellKind::End,
                    0,
                    20,
                    DraftRefusal{D::ShiftPastDayEnd, {1}}},
        OutsideCase{
            "EndAtTheLastSecond", {{"b", T(23, 0), T(23, 59, 39), 1}}, BellKind::End, 0, 20, std::nullopt},
        OutsideCase{"StartRingingPastTheDay",
                    {{"b", T(23, 59, 40), T(23, 59, 50), 1}},
                    BellKind::Start,
                    0,
                    20,
                    DraftRefusal{D::ShiftPastDayEnd, {0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GenerateBells, NamesEachPeriodOnceAndTheEarlyOnesFirst) {
    // Period 0's preparatory bell is before midnight, period 1's end bell after the day: the
    // refusal says the first problem for all its periods.
    const std::vector<Period> periods = {{"a", T(0, 0), T(0, 45), 1}, {"b", T(23, 0), T(23, 59, 59), 2}};
    const Generated generated = GenerateBells(periods, AllThree(), CardFileKind::GeneralSchedule);
    EXPECT_EQ(generated.refusal, (DraftRefusal{D::ShiftBeforeDayStart, {0}}));
}

struct BadRuleCase {
    const char* name;
    CardFileKind kind;
    void (*spoil)(BellRule&);
    std::optional<DraftProblem> problem;
};

class BadRule : public ::testing::TestWithParam<BadRuleCase> {};

// A bad value in an enabled rule refuses the timetable with the page's reason and an empty period
// list, and gives no rows.
TEST_P(BadRule, IsRefusedWithTheReasonOfThePage) {
    BellRules rules = AllThree();
    GetParam().spoil(rules.end);
    const Generated generated = GenerateBells(kDay, rules, GetParam().kind);
    if (GetParam().problem) {
        EXPECT_EQ(generated.refusal, (DraftRefusal{*GetParam().problem, {}}));
        EXPECT_TRUE(generated.rows.empty());
    } else {
        EXPECT_FALSE(generated.refusal);
        EXPECT_FALSE(generated.rows.empty());
    }
}

// Zones take bits 0 to 15, and power takes bits 0 to 3 together with 0x8000, which 0x800F covers.
// Weekday bit 7 is refused on general files and not looked at on special ones. Names may hold up
// to 260 UTF-16 units, and 0 or 86401 seconds is a bad time. A disabled rule is not checked at
// all.
INSTANTIATE_TEST_SUITE_P(
    Values, BadRule,
    ::testing::Values(
        BadRuleCase{"Zone17", kGeneral, [](BellRule& r) { r.zones = 1u << 16; }, D::BadZones},
        BadRuleCase{"PowerBit4", kGeneral, [](BellRule& r) { r.power = 1u << 4; }, D::BadPower},
        BadRuleCase{"EveryPower", kGeneral, [](BellRule& r) { r.power = 0x800F; }, std::nullopt},
        BadRuleCase{"WeekdayBit7", kGeneral, [](BellRule& r) { r.weekdays = 0xFF; }, D::BadWeekdays},
        BadRuleCase{"WeekdaysIgnoredOnSpecial", kSpecial, [](BellRule& r) { r.weekdays = 0xFF; },
                    std::nullopt},
        BadRuleCase{"NameOf261", kGeneral, [](BellRule& r) { r.music.push_back(std::u16string(261, u'a')); },
                    D::MusicNameTooLong},
        BadRuleCase{"NameOf260", kGeneral, [](BellRule& r) { r.music.push_back(std::u16string(260, u'a')); },
                    std::nullopt},
        BadRuleCase{"NoSeconds", kGeneral, [](BellRule& r) { r.seconds = 0; }, D::BadTime},
        BadRuleCase{"LongerThanADay", kGeneral, [](BellRule& r) { r.seconds = 86401; }, D::BadTime},
        BadRuleCase{"DisabledIsNotLookedAt", kGeneral,
                    [](BellRule& r) {
                        // Bit 20 would be refused as a zone if the rule were looked at.
                        r.enabled = false;
                        r.zones = 1u << 20;
                    },
                    std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GenerateBells, RefusesAPreparatoryBellAfterTheStart) {
    BellRules rules = AllThree();
    // A negative lead would put the preparatory bell after the start, and it is refused as a bad
    // time before any period is looked at.
    rules.preparatory.minutesBefore = -1;
    EXPECT_EQ(GenerateBells(kDay, rules, kGeneral).refusal, (DraftRefusal{D::BadTime, {}}));
}

}  // namespace
