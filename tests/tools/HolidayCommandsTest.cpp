// holidays and check --calendar run in-process on a card in memory: the days each list gets, what
// the preview says, what is refused, that a dry run or a failed write leaves the card as it was,
// and the date lists checked against a year.
#include <gtest/gtest.h>

#include "core/card/CardReader.h"
#include "core/check/Finding.h"
#include "core/schedule/ScheduleFile.h"
#include "core/text/FindingTexts.h"
#include "core/text/HistoryTexts.h"
#include "tests/card/NamedCases.h"
#include "tests/cardjson/CardFixtures.h"
#include "tests/core/Samples.h"
#include "tests/holidays/HolidayFixture.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/tools/CommandRun.h"

namespace {

using namespace cardfixtures;
using namespace commandrun;
using namedcases::PrintTo;
using testsupport::Bytes;
using testsupport::MemoryFileSystem;

// 2026: 元旦 off from 01-01 to 01-03, worked up on 01-04; a day of 2025, and a meeting at nine
// that is no holiday.
const std::string kCalendar =
    "BEGIN:VCALENDAR\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260101\r\nDTEND;VALUE=DATE:20260104\r\n"
    "SUMMARY:元旦\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260104\r\nSUMMARY:元旦补班\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250101\r\nSUMMARY:元旦\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART:20260105T090000\r\nSUMMARY:会议\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

// Two bytes per date, month then day, in the order given, with no check of the values. For
// example, {{1, 1}, {10, 8}} gives {1, 1, 10, 8}, and {{2, 30}} gives {2, 30}, a day no month has.
Bytes DateBytes(std::initializer_list<std::pair<int, int>> dates) {
    Bytes bytes;
    for (const auto& [month, day] : dates)
        bytes.insert(bytes.end(), {std::uint8_t(month), std::uint8_t(day)});
    return bytes;
}

// Last year's lists: SDATE01 the days off (01-01 and 10-08), SDATE02 a make-up workday; SDATE03
// holds 01-02; the first special program has timers, the second none.
const Bytes kLastYearOff = DateBytes({{1, 1}, {10, 8}});

// The defaults are last year's lists and the calendar above. Refused cases swap in their own list
// or calendar to reach one fault. Only SPSCH01 gets a timer, so lists 2 to 6 have no program that
// rings.
void LayCard(MemoryFileSystem& fs, const Bytes& off = kLastYearOff, const std::string& calendar = kCalendar) {
    Store(fs, "SPSCH01.DAT", 0, {samples::WeekdayMusic().timer});
    fs.SetFile(PathOf("SDATE01.DAT"), off);
    fs.SetFile(PathOf("SDATE02.DAT"), DateBytes({{1, 26}}));
    fs.SetFile(PathOf("SDATE03.DAT"), DateBytes({{1, 2}}));
    fs.SetFile("cal.ics", Bytes(calendar.begin(), calendar.end()));
}

// The dates of SDATE0<n> as "MM-DD MM-DD ...".
std::string ListText(MemoryFileSystem& fs, int n) {
    // The card is read again on each call, so the text shows what is on the file system now.
    const core::Card card = core::ReadCard(fs, kFolder);
    std::string text;
    // Lists are named from 1 and indexed from 0: n = 1 reads index 0, which is SDATE01.
    for (const core::SpecialDate date :
         card[core::CardFileId{core::CardFileKind::SpecialDates, n - 1}].dates) {
        // Dates are joined by single spaces. An absent or empty list gives "".
        text += (text.empty() ? "" : " ") + core::DateText(date);
    }
    return text;
}

std::vector<std::string> Importing(std::vector<std::string> more) {
    std::vector<std::string> arguments = {"holidays", "F",    "--calendar", "cal.ics",
                                          "--year",   "2026", "--off",      "1"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// How many entries the history listing names as holiday imports.
std::size_t HolidayImports(InProcessTool& tool) {
    const std::string listed = RunOnCard(tool, {"history", "F"}).out;
    std::size_t count = 0;
    // at is moved one place past each match so the next find goes on. Without it the loop would
    // find the same match forever.
    for (std::size_t at = 0; (at = listed.find("  导入节假日\n", at)) != std::string::npos; ++at) ++count;
    return count;
}

// --- replacing or adding ---------------------------------------------------------------------------

struct ImportCase {
    const char* name;
    std::vector<std::string> arguments;  // after the calendar, the year and --off 1
    std::string out;
    std::string off;   // SDATE01 afterwards
    std::string work;  // SDATE02 afterwards
};

class HolidayImport : public testing::TestWithParam<ImportCase> {};

// SDATE03 is never a target. It keeps 01-02 even when the preview warns that 01-02 will be in two
// lists.
TEST_P(HolidayImport, PreviewsThenWritesEachListChanged) {
    MemoryFileSystem fs;
    LayCard(fs);
    InProcessTool tool(fs);
    const Outcome run = RunOnCard(tool, Importing(GetParam().arguments));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(ListText(fs, 1), GetParam().off);
    EXPECT_EQ(ListText(fs, 2), GetParam().work);
    EXPECT_EQ(ListText(fs, 3), "01-02");
}

// kCalendar's 09:00 meeting is not a full-day event, and its 2025 day falls outside 2026. Every
// import from it prints these two lines just before the lines saying what was written.
const std::string kTail = "忽略 1 个非全天事件\n其他年份的 1 天未导入\n";

// DTEND of a DATE event is exclusive, so 01-01 to 01-04 gives 01-01, 01-02 and 01-03. Against last
// year's 01-01 and 10-08, replace adds 2, deletes 1 and keeps 1; add keeps both. Without --work,
// SDATE02 is neither previewed nor written and stays 01-26. With --work 4, SDATE04 is made with
// the make-up day, while SDATE02 is untouched.
const ImportCase kImports[] = {
    {"ReplaceTakesLastYearsDaysAway",
     {"--replace", "--work", "2"},
     "SDATE01.DAT（第一组程序，放假）：新增 2 天，删除 1 天，保留 1 天\n"
     "+ 01-02 元旦\n"
     "+ 01-03 元旦\n"
     "- 10-08\n"
     "  01-01 元旦\n"
     "SDATE02.DAT（第二组程序，调休上班）：新增 1 天，删除 1 天，保留 0 天\n"
     "+ 01-04 元旦补班\n"
     "- 01-26\n"
     "01-02 将同时出现在两个日期表中：SDATE01.DAT 和 SDATE03.DAT。\n"
     "SDATE02.DAT 将有日期，但对应的特殊程序没有定时。\n" +
         kTail + "SDATE01.DAT：已写入。\nSDATE02.DAT：已写入。\n",
     "01-01 01-02 01-03",
     "01-04"},
    {"AddKeepsThemAndAppends",
     {"--add", "--work", "2"},
     "SDATE01.DAT（第一组程序，放假）：新增 2 天，删除 0 天，保留 2 天\n"
     "+ 01-02 元旦\n"
     "+ 01-03 元旦\n"
     "  01-01 元旦\n"
     "  10-08\n"
     "SDATE02.DAT（第二组程序，调休上班）：新增 1 天，删除 0 天，保留 1 天\n"
     "+ 01-04 元旦补班\n"
     "  01-26\n"
     "01-02 将同时出现在两个日期表中：SDATE01.DAT 和 SDATE03.DAT。\n"
     "SDATE02.DAT 将有日期，但对应的特殊程序没有定时。\n" +
         kTail + "SDATE01.DAT：已写入。\nSDATE02.DAT：已写入。\n",
     "01-01 01-02 01-03 10-08",
     "01-04 01-26"},
    {"WithoutWorkTheMakeUpDaysAreLeftOut",
     {"--replace"},
     "SDATE01.DAT（第一组程序，放假）：新增 2 天，删除 1 天，保留 1 天\n"
     "+ 01-02 元旦\n"
     "+ 01-03 元旦\n"
     "- 10-08\n"
     "  01-01 元旦\n"
     "01-02 将同时出现在两个日期表中：SDATE01.DAT 和 SDATE03.DAT。\n" +
         kTail + "SDATE01.DAT：已写入。\n",
     "01-01 01-02 01-03",
     "01-26"},
    {"MakesAListThatWasAbsent",
     {"--add", "--work", "4"},
     "SDATE01.DAT（第一组程序，放假）：新增 2 天，删除 0 天，保留 2 天\n"
     "+ 01-02 元旦\n"
     "+ 01-03 元旦\n"
     "  01-01 元旦\n"
     "  10-08\n"
     "SDATE04.DAT（第四组程序，调休上班）：新增 1 天，删除 0 天，保留 0 天\n"
     "+ 01-04 元旦补班\n"
     "01-02 将同时出现在两个日期表中：SDATE01.DAT 和 SDATE03.DAT。\n"
     "SDATE04.DAT 将有日期，但对应的特殊程序没有定时。\n" +
         kTail + "SDATE01.DAT：已写入。\nSDATE04.DAT：已写入。\n",
     "01-01 01-02 01-03 10-08",
     "01-26"},
};

// Each case's name field becomes the name of its test.
INSTANTIATE_TEST_SUITE_P(Modes, HolidayImport, testing::ValuesIn(kImports), namedcases::kCaseName);

TEST(HolidayImport, BuiltIn2026IntoAnEmptyCardIsThePublishedDaysEachListOneHistoryEntry) {
    MemoryFileSystem fs;
    InProcessTool tool(fs);
    const Outcome run = RunOnCard(
        tool, {"holidays", "F", "--calendar", "builtin", "--year", "2026", "--off", "5", "--work", "6"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The ASSERT makes sure index 1 of the published years is 2026 before its lists are compared.
    const auto& published = holidaytest::kPublished[1];
    ASSERT_EQ(published.year, 2026);
    EXPECT_EQ(ListText(fs, 5), published.off);
    EXPECT_EQ(ListText(fs, 6), published.work);
    EXPECT_TRUE(
        run.out.starts_with("SDATE05.DAT（第五组程序，放假）：新增 33 天，删除 0 天，保留 0 天\n"
                            "+ 01-01 元旦\n"))
        << run.out;
    EXPECT_NE(run.out.find("+ 10-07 国庆节\n"), std::string::npos) << run.out;
    EXPECT_TRUE(run.out.ends_with("SDATE05.DAT：已写入。\nSDATE06.DAT：已写入。\n")) << run.out;
    // One history entry for each list written: two.
    EXPECT_EQ(HolidayImports(tool), 2u);

    // Again: the lists hold the year already, and nothing more is written or kept.
    const Outcome again = RunOnCard(
        tool, {"holidays", "F", "--calendar", "builtin", "--year", "2026", "--off", "5", "--work", "6"});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    // Content that is already on the card is not written again, so the history count stays at two.
    EXPECT_TRUE(again.out.ends_with("SDATE05.DAT：内容相同，未写。\nSDATE06.DAT：内容相同，未写。\n"))
        << again.out;
    EXPECT_EQ(HolidayImports(tool), 2u);
}

// --silent: SPSCH04 (no file) is made without timers, after the list whose days it silences.
TEST(HolidayImport, SilentDaysOffMakeTheProgramWithoutTimers) {
    MemoryFileSystem fs;
    LayCard(fs);
    InProcessTool tool(fs);
    // No SPSCH04.DAT exists on the laid card, so --silent must create it.
    const Outcome run = RunOnCard(
        tool, {"holidays", "F", "--calendar", "cal.ics", "--year", "2026", "--off", "4", "--silent"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The new program is named first in the preview, but it is written after the list.
    EXPECT_TRUE(run.out.starts_with("SPSCH04.DAT：新建，没有定时，放假日不响铃\n"
                                    "SDATE04.DAT（第四组程序，放假）：新增 3 天，删除 0 天，保留 0 天\n"))
        << run.out;
    // The warning about a special program without timers is not given: here an empty program is
    // what was asked for.
    EXPECT_EQ(run.out.find("特殊程序没有定时"), std::string::npos) << run.out;
    EXPECT_TRUE(run.out.ends_with("SDATE04.DAT：已写入。\nSPSCH04.DAT：已写入。\n")) << run.out;
    // The new file's bytes equal what core::SilentProgramFile(3) builds.
    EXPECT_EQ(fs.FileBytes(PathOf("SPSCH04.DAT")), core::SilentProgramFile(3));
    EXPECT_EQ(ListText(fs, 4), "01-01 01-02 01-03");
    EXPECT_EQ(HolidayImports(tool), 2u);
}

// Days not in the calendar's year go only when --replace says so: without it the preview is
// printed, nothing is written, and the command says how to go on.
TEST(HolidayImport, TakesNoDaysAwayUnlessAskedTo) {
    // With and without --dry-run the outcome is the same: exit code 1, the preview with its "-"
    // line, and nothing written.
    for (const bool dryRun : {false, true}) {
        SCOPED_TRACE(dryRun);
        MemoryFileSystem fs;
        LayCard(fs);
        const auto before = Files(fs);
        InProcessTool tool(fs);
        const Outcome run = RunOnCard(tool, Importing(dryRun ? std::vector<std::string>{"--work", "2", "--dry-run"}
                                                             : std::vector<std::string>{"--work", "2"}));
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.out.find("- 10-08\n"), std::string::npos) << run.out;
        EXPECT_EQ(run.err, "tavrel-card holidays: 这次导入会从日期表中删除不在日历上的日期（以 - 开头的行），什么都没有写。"
                           "确实要删除，请加 --replace；只添加，请加 --add。\n");
        EXPECT_EQ(Files(fs), before);
    }
}

TEST(HolidayImport, DryRunSaysTheChangeAndWritesNothing) {
    MemoryFileSystem fs;
    LayCard(fs);
    const auto before = Files(fs);
    InProcessTool tool(fs);
    const Outcome run = RunOnCard(tool, Importing({"--replace", "--work", "2", "--dry-run"}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The preview is the replace case's output up to its tail; only the ending differs.
    EXPECT_TRUE(run.out.starts_with(kImports[0].out.substr(0, kImports[0].out.find(kTail)))) << run.out;
    EXPECT_TRUE(run.out.ends_with(kTail + "试运行：以上是将要做的修改，什么都没有写。\n")) << run.out;
    EXPECT_EQ(Files(fs), before);
    // A dry run keeps no history entry, so the listing shows only its empty-list word.
    EXPECT_EQ(RunOnCard(tool, {"history", "F"}).out, std::string(core::HistoryWord("list.empty")) + "\n");
}

TEST(HolidayImport, AWriteWithoutAHistoryCopyGoesOnAndSaysSo) {
    MemoryFileSystem fs;
    LayCard(fs);
    // The tool is built so no history copy can be kept. The write still goes ahead, and stderr
    // carries only the no-copy notice.
    InProcessTool tool(fs, core::cardjson::kLargestDocument, 0);
    const Outcome run = RunOnCard(tool, Importing({"--replace", "--work", "2"}));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, std::string("tavrel-card holidays: ") + core::NoHistoryCopyText() + "\n");
    EXPECT_TRUE(run.out.ends_with("SDATE01.DAT：已写入。\nSDATE02.DAT：已写入。\n")) << run.out;
    EXPECT_EQ(ListText(fs, 1), "01-01 01-02 01-03");
}

// --- what is refused, writing nothing ----------------------------------------------------------------

struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;  // "F" for the card's folder
    int exitCode;
    std::string err;  // a part of what it says on stderr
    // Defaults to the laid card's calendar and list, so most cases give only their arguments.
    std::string calendar = kCalendar;
    Bytes off = kLastYearOff;
};

class HolidayRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(HolidayRefused, SaysWhyAndWritesNothing) {
    MemoryFileSystem fs;
    LayCard(fs, GetParam().off, GetParam().calendar);
    ExpectRefusal(fs, GetParam().arguments, GetParam().exitCode, GetParam().err);
}

// Takes the base by value and appends to the copy, so kHolidays and kCheck stay as they are.
std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

const std::vector<std::string> kHolidays = {"holidays", "F", "--calendar", "cal.ics", "--year", "2026"};
const std::vector<std::string> kCheck = {"check", "F", "--calendar", "cal.ics", "--year", "2026"};

// 365 dates, the most a list holds: one day more cannot be written.
Bytes FullList() {
    // Adding the calendar's three 2026 days to these 365 gives 365 + 3 = 368. The repeated 12-25
    // entries are counted, not merged, and the list is refused even on a dry run.
    Bytes bytes;
    for (int k = 0; k < 365; ++k) bytes.insert(bytes.end(), {12, 25});
    return bytes;
}

const RefusedCase kRefusals[] = {
    {"ListZero", With(kHolidays, {"--off", "0"}), 2,
     "tavrel-card holidays: --off 0: 没有这个日期表：请选第一组程序到第六组程序。\n"},
    {"ListSeven", With(kHolidays, {"--off", "7"}), 2, "--off 7: 没有这个日期表"},
    {"WorkListSeven", With(kHolidays, {"--off", "1", "--work", "7"}), 2, "--work 7: 没有这个日期表"},
    {"SameList", With(kHolidays, {"--off", "2", "--work", "2"}), 2,
     "tavrel-card holidays: 放假和调休上班不能导入同一个日期表。\n"},
    {"MissingOff", kHolidays, 2, "--off"},
    {"MissingCalendar", {"holidays", "F", "--year", "2026", "--off", "1"}, 2, "--calendar"},
    {"YearNotANumber",
     {"holidays", "F", "--calendar", "cal.ics", "--year", "next", "--off", "1"},
     2,
     "--year"},
    {"YearNotInTheCalendar",
     {"holidays", "F", "--calendar", "cal.ics", "--year", "2027", "--off", "1"},
     2,
     "tavrel-card holidays: 日历中没有 2027 年的日子。日历中的年份：2025 2026\n"},
    {"YearNotBuiltIn",
     {"holidays", "F", "--calendar", "builtin", "--year", "1999", "--off", "1"},
     2,
     "tavrel-card holidays: 没有内置 1999 年的节假日。内置的年份：2025 2026"},
    {"EmptyCalendar", With(kHolidays, {"--off", "1"}), 2, "日历中没有 2026 年的日子。日历中的年份：无\n",
     "BEGIN:VCALENDAR\nEND:VCALENDAR\n"},
    {"BadCalendarNamesTheLine", With(kHolidays, {"--off", "1"}), 2,
     "tavrel-card holidays: cal.ics: 第 3 行：日期无效，或者日历上没有这一天。\n",
     "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20260230\nEND:VEVENT\nEND:VCALENDAR\n"},
    {"BadDatasetNamesThePointer", With(kHolidays, {"--off", "1"}), 2, "cal.ics: /days/0/isOffDay：",
     R"({"days": [{"date": "2026-01-01", "isOffDay": "yes"}]})"},
    {"NoCalendarFile",
     {"holidays", "F", "--calendar", "none.ics", "--year", "2026", "--off", "1"},
     2,
     "none.ics"},
    {"ListOverFull", With(kHolidays, {"--off", "1", "--add", "--dry-run"}), 2,
     "tavrel-card holidays: SDATE01.DAT 将有 368 个日期，一个日期表最多只能有365个日期，所以不能写入。\n"
     "tavrel-card holidays: 什么都没有写。\n",
     kCalendar, FullList()},
    {"SilentOverARingingProgram", With(kHolidays, {"--off", "1", "--add", "--silent"}), 2,
     "tavrel-card holidays: SPSCH01.DAT 有定时或无法读取，放假日不会静音，所以不能写入。"
     "请选择别的日期表，或不选“放假日静音”。\n"
     "tavrel-card holidays: 什么都没有写。\n"},
    {"DamagedList", With(kHolidays, {"--off", "1"}), 3,
     "tavrel-card holidays: SDATE01.DAT 已损坏或无法读取，不能导入。\n", kCalendar, Bytes{1, 1, 1}},
    {"CheckYearWithoutCalendar", {"check", "F", "--year", "2026"}, 2, "--year"},
    {"CheckCalendarWithoutOff", kCheck, 2, "--off"},
    {"CheckWorkWithoutCalendar", {"check", "F", "--work", "2"}, 2, "--work"},
    {"CheckSameList", With(kCheck, {"--off", "3", "--work", "3"}), 2, "放假和调休上班不能导入同一个日期表。"},
    {"CheckBadCalendar", With(kCheck, {"--off", "1"}), 2, "tavrel-card check: cal.ics: 第 1 行：",
     "BEGIN:VEVENT\n"},
};

INSTANTIATE_TEST_SUITE_P(Requests, HolidayRefused, testing::ValuesIn(kRefusals), namedcases::kCaseName);

// --- a write that fails ----------------------------------------------------------------------------

// Each call through the card's file system fails in turn: the run ends with both lists new, or
// with both as they were and no line saying a list was written.
TEST(HolidayImport, AFailingCallLeavesTheListsAsTheyWere) {
    const std::string newOff = "01-01 01-02 01-03", newWork = "01-04";
    int fileErrors = 0;
    // Fail call 0, then call 1, and so on. The loop stops at the first n that the run never
    // reaches, so every call the run makes is failed once.
    for (std::size_t n = 0;; ++n) {
        MemoryFileSystem memory;
        LayCard(memory);
        testsupport::FaultyFileSystem fs(memory);
        fs.FailCall(n, core::FileErrorCause::HardIO);
        InProcessTool tool(fs);
        const Outcome run = RunOnCard(tool, Importing({"--replace", "--work", "2"}));
        // Names the call that failed, so a broken case can be found.
        SCOPED_TRACE("call " + std::to_string(n) + ": " + fs.FiredCall());
        // Read through the memory beneath, so the reads themselves meet no fault.
        const std::string off = ListText(memory, 1), work = ListText(memory, 2);
        if (run.exitCode == 0) {
            EXPECT_EQ(off, newOff);
            EXPECT_EQ(work, newWork);
        } else {
            EXPECT_TRUE(run.exitCode == 2 || run.exitCode == 3) << run.exitCode;
            // On failure both lists must be last year's. A run that wrote one list and then failed
            // would break this.
            EXPECT_EQ(off, "01-01 10-08");
            EXPECT_EQ(work, "01-26");
            EXPECT_EQ(run.out.find("：已写入。"), std::string::npos) << run.out;
            EXPECT_NE(run.err, "");
        }
        if (run.exitCode == 3) ++fileErrors;
        if (!fs.FaultFired()) break;
    }
    // At least one fault must be reported as a file error, with code 3, not as a refusal.
    EXPECT_GT(fileErrors, 0);
}

TEST(HolidayImport, AFullDiskSaysSoAndNothingIsWrittenOrKept) {
    MemoryFileSystem memory;
    LayCard(memory);
    ExpectFullDisk(memory, Importing({"--replace", "--work", "2"}),
                   "tavrel-card holidays: 有文件无法写入，什么都没有写。\n");
}

// --- check against a calendar ----------------------------------------------------------------------

std::string FindingLine(const std::string& where, const char* severity, const char* code) {
    // Builds a line as the check prints it: where, severity, code, then the code's sentence.
    return where + ": " + severity + " " + code + ": " + core::FindingSentence(code) + "\n";
}

TEST(CheckAgainstACalendar, LastYearsListsAreSaidAmongTheCardsFindings) {
    MemoryFileSystem fs;
    // 02-30 is no day: the card check's finding and the calendar's sit side by side.
    LayCard(fs, DateBytes({{1, 1}, {2, 30}, {10, 8}}));
    InProcessTool tool(fs);
    // Without a calendar the check still ends with code 1, from its own findings, but gives none
    // of the calendar's "listed" codes.
    const Outcome plain = RunOnCard(tool, {"check", "F"});
    const Outcome run = RunOnCard(tool, With(kCheck, {"--off", "1", "--work", "2"}));
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.err, "");
    // Findings come by file and then by date. 02-30 gets both the card's bad-date error and the
    // calendar's listed-not-holiday warning. SDATE02 and SDATE03 have dates but no program with
    // timers.
    EXPECT_EQ(run.out, FindingLine("SDATE01.DAT 01-02", "警告", "holiday-not-listed") +
                           FindingLine("SDATE01.DAT 01-03", "警告", "holiday-not-listed") +
                           FindingLine("SDATE01.DAT 02-30", "错误", "bad-date") +
                           FindingLine("SDATE01.DAT 02-30", "警告", "listed-not-holiday") +
                           FindingLine("SDATE01.DAT 10-08", "警告", "listed-not-holiday") +
                           FindingLine("SDATE02.DAT", "警告", "dates-without-program") +
                           FindingLine("SDATE02.DAT 01-04", "警告", "workday-not-listed") +
                           FindingLine("SDATE02.DAT 01-26", "警告", "listed-not-workday") +
                           FindingLine("SDATE03.DAT", "警告", "dates-without-program"));
    EXPECT_EQ(plain.exitCode, 1);
    EXPECT_EQ(plain.out.find("listed"), std::string::npos) << plain.out;

    const Outcome json = RunOnCard(tool, With(kCheck, {"--off", "1", "--json"}));
    EXPECT_EQ(json.exitCode, 1) << json.err;
    // Checks the field order of one finding in the JSON output, with only --off given.
    EXPECT_NE(json.out.find(R"("code": "holiday-not-listed",
    "severity": "warning",
    "file": "SDATE01.DAT",
    "date": "01-03",)"),
              std::string::npos)
        << json.out;
}

TEST(CheckAgainstACalendar, ListsThatHoldTheYearGiveNoFindings) {
    MemoryFileSystem fs;
    InProcessTool tool(fs);
    ASSERT_EQ(
        RunOnCard(tool, {"holidays", "F", "--calendar", "builtin", "--year", "2025", "--off", "1"}).exitCode,
        0);
    // SPSCH01 gets a timer, so SDATE01 has a program with timers and no dates-without-program
    // finding remains.
    Store(fs, "SPSCH01.DAT", 0, {samples::WeekdayMusic().timer});
    const Outcome same =
        RunOnCard(tool, {"check", "F", "--calendar", "builtin", "--year", "2025", "--off", "1"});
    EXPECT_EQ(same.exitCode, 0) << same.out;
    EXPECT_EQ(same.out, "卡上没有发现问题。\n");
    const Outcome next =
        RunOnCard(tool, {"check", "F", "--calendar", "builtin", "--year", "2026", "--off", "1"});
    EXPECT_EQ(next.exitCode, 1);
    // 01-28, written by the 2025 import, is no 2026 day off, so checking against 2026 reports it.
    EXPECT_NE(next.out.find(FindingLine("SDATE01.DAT 01-28", "警告", "listed-not-holiday")),
              std::string::npos)
        << next.out;
}

}  // namespace
