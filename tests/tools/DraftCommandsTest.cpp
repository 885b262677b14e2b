// shift and generate run in-process on a card in memory: which timers they move or make, what
// they print, what they refuse, and that a refusal or a dry run writes nothing.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/card/CardReader.h"
#include "core/editing/DraftTexts.h"
#include "core/text/HistoryTexts.h"
#include "tests/card/NamedCases.h"
#include "tests/cardjson/CardFixtures.h"
#include "tests/core/Samples.h"
#include "tests/tools/CommandRun.h"
#include "tools/card/Commands.h"
#include "tools/card/ProgramArgument.h"

namespace {

using namespace cardfixtures;
using namespace commandrun;
using namedcases::PrintTo;
using testsupport::MemoryFileSystem;

// A music timer from `start` for `seconds` seconds, hours, minutes and seconds as given.
core::TimerData At(int hour, int minute, int second, int seconds = 20) {
    // Only the times are overwritten; weekdays, music and every other field come from the weekday
    // music sample.
    core::TimerData timer = samples::WeekdayMusic({u"bell.mp3"}).timer;
    // The end is counted in seconds of the day. For example, At(23, 50, 0, 300) gives from 85800
    // and to 86100, so it ends at 23:55:00.
    const int from = hour * 3600 + minute * 60 + second, to = from + seconds;
    auto& r = timer.record;
    r.startHour = static_cast<std::uint8_t>(hour);
    r.startMinute = static_cast<std::uint8_t>(minute);
    r.startSecond = static_cast<std::uint8_t>(second);
    // With the default 20 seconds, 08:59:30 ends at 08:59:50 and 09:00:00 ends at 09:00:20, the
    // end times kShiftedLate expects.
    r.endHour = static_cast<std::uint8_t>(to / 3600);
    r.endMinute = static_cast<std::uint8_t>(to / 60 % 60);
    r.endSecond = static_cast<std::uint8_t>(to % 60);
    return timer;
}

// SCH01: timers starting 07:59:59, 08:00:00, 08:59:30, 09:00:00. SCH02: one near each end of the
// day, one at noon. SCH04: a timer starting at 25:00:00. SPSCH02: damaged.
void LayCard(MemoryFileSystem& fs) {
    // The timers at 07:59:59 and 08:00:00 are one second apart and each lasts 20 seconds, so they
    // overlap; this is the warning the runs report. SCH03 gets no file, which lets generate write
    // into a program without one.
    Store(fs, "SCH01.DAT", 0, {At(7, 59, 59), At(8, 0, 0), At(8, 59, 30), At(9, 0, 0)});
    // The first timer runs 23:50:00 to 23:55:00, so a shift of +5 minutes puts its end at 24:00:00
    // and past the day. The third starts at 00:05:00, so a shift of -6 minutes puts it before
    // 00:00:00.
    Store(fs, "SCH02.DAT", 1, {At(23, 50, 0, 300), At(12, 0, 0), At(0, 5, 0)});
    core::TimerData odd = At(8, 0, 0);
    // A shift with no range still reaches this timer, which is why that refusal names row 2.
    odd.record.startHour = 25;  // as an old or damaged file may hold it
    Store(fs, "SCH04.DAT", 3, {At(8, 0, 0), odd});
    // Two bytes are shorter than a program's header, so reading SPSCH02 fails and the shift of it
    // exits with 3.
    fs.SetFile(PathOf("SPSCH02.DAT"), {0xAA, 0x55});
}

std::string Clock(int hour, int minute, int second) {
    char text[16];
    // %02d pads each part to two digits, and 16 chars hold "HH:MM:SS" and its terminator even for
    // an hour such as 25.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
    return text;
}

// The starts of the timers of program `id` as the card reader reads them.
std::vector<std::string> Starts(MemoryFileSystem& fs, core::CardFileId id) {
    std::vector<std::string> starts;
    // The card is read back from `fs` each time, so the starts show what was actually written.
    const core::Card card = core::ReadCard(fs, kFolder);
    for (const core::TimerData& timer : card[id].timers) {
        starts.push_back(Clock(timer.record.startHour, timer.record.startMinute, timer.record.startSecond));
    }
    return starts;
}

// The first general schedule, that is, SCH01.
constexpr core::CardFileId kSch01{core::CardFileKind::GeneralSchedule, 0};

// Two periods, and a preparatory bell two minutes before each, a start and an end bell.
const std::string kTimetable = "节次,开始,结束\n第一节,08:00,08:45\n第二节,08:55,09:40\n";
const std::string kRules = R"({"preparatory": {"minutes-before": 2, "music": ["pre.mp3"]},
                               "start": {"music": ["start.mp3"]}, "end": {"music": ["end.mp3"], "seconds": 30}})";
const std::vector<std::string> kBells = {"07:58:00", "08:00:00", "08:45:00",
                                         "08:53:00", "08:55:00", "09:40:00"};

void LayInputs(MemoryFileSystem& fs, const std::string& timetable = kTimetable,
               const std::string& rules = kRules) {
    fs.SetFile("timetable.csv", testsupport::Bytes(timetable.begin(), timetable.end()));
    fs.SetFile("rules.json", testsupport::Bytes(rules.begin(), rules.end()));
}

// --- which timers a shift moves ---------------------------------------------------------------

struct ShiftCase {
    const char* name;
    std::vector<std::string> arguments;  // after "shift F"
    std::vector<std::string> starts;     // of SCH01 afterwards
};

class Shift : public testing::TestWithParam<ShiftCase> {};

TEST_P(Shift, MovesTheTimersStartingInTheRange) {
    MemoryFileSystem fs;
    LayCard(fs);
    InProcessTool tool(fs);
    std::vector<std::string> arguments = {"shift", "F"};
    // The case's own arguments come after "shift F".
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const Outcome run = RunOnCard(tool, arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Starts(fs, kSch01), GetParam().starts);
    // The last line says the program file was written.
    EXPECT_TRUE(run.out.ends_with("SCH01.DAT：已写入。\n")) << run.out;
}

// --to 08:59 takes in the whole minute up to 08:59:59, so 08:59:30 moves and 09:00:00 does not,
// while --to 08:59:29 leaves 08:59:30 out. With --from 09:00 and --with-nearby, 08:59:30 lies
// within ten minutes and moves too. A shift of -30 minutes turns 08:59:30 into 08:29:30. For the
// last case, 09:00 plus 899 minutes is 1439 minutes, or 23:59:00, and the timer ends at 23:59:20,
// still within the day.
const ShiftCase kShifts[] = {
    {"Every", {"SCH01", "--minutes", "5"}, {"08:04:59", "08:05:00", "09:04:30", "09:05:00"}},
    {"BothEndsIncludedTheEndItsWholeMinute",
     {"SCH01", "--minutes", "10", "--from", "08:00", "--to", "08:59"},
     {"07:59:59", "08:10:00", "09:09:30", "09:00:00"}},
    {"TimesAsTheWindowReadsThem",
     {"SCH01", "--minutes", "10", "--from", "8:00", "--to", "0859"},
     {"07:59:59", "08:10:00", "09:09:30", "09:00:00"}},
    {"NearbyTakenAlong",
     {"SCH01", "--minutes", "10", "--from", "09:00", "--with-nearby"},
     {"07:59:59", "08:00:00", "09:09:30", "09:10:00"}},
    {"EarlierFromOnly",
     {"SCH01", "--minutes", "-30", "--from", "08:59"},
     {"07:59:59", "08:00:00", "08:29:30", "08:30:00"}},
    {"ToOnly",
     {"SCH01", "--minutes", "1", "--to", "07:59"},
     {"08:00:59", "08:00:00", "08:59:30", "09:00:00"}},
    {"SecondsGivenAreExact",
     {"SCH01", "--minutes", "1", "--from", "07:59:59", "--to", "08:59:29"},
     {"08:00:59", "08:01:00", "08:59:30", "09:00:00"}},
    {"FileNameInLowerCase",
     {"sch01.dat", "--minutes", "5"},
     {"08:04:59", "08:05:00", "09:04:30", "09:05:00"}},
    {"FileName", {"SCH01.DAT", "--minutes", "5"}, {"08:04:59", "08:05:00", "09:04:30", "09:05:00"}},
    {"ToTheLastSecondOfTheDay",
     {"SCH01", "--minutes", "899", "--from", "09:00"},
     {"07:59:59", "08:00:00", "08:59:30", "23:59:00"}},
};

INSTANTIATE_TEST_SUITE_P(Ranges, Shift, testing::ValuesIn(kShifts), namedcases::kCaseName);

// --- the bells of a timetable -------------------------------------------------------------------

struct GenerateCase {
    const char* name;
    std::vector<std::string> arguments;  // after "generate F"
    core::CardFileId program;
    std::vector<std::string> starts;  // of the program afterwards
};

class Generate : public testing::TestWithParam<GenerateCase> {};

TEST_P(Generate, WritesTheBellsOfEachPeriod) {
    MemoryFileSystem fs;
    LayCard(fs);
    LayInputs(fs);
    InProcessTool tool(fs);
    std::vector<std::string> arguments = {"generate", "F"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    // The timetable and rules that LayInputs laid go last on every command line.
    arguments.insert(arguments.end(), {"--timetable", "timetable.csv", "--rules", "rules.json"});
    const Outcome run = RunOnCard(tool, arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The card is read back, so this checks the program as written, not what the tool reports.
    EXPECT_EQ(Starts(fs, GetParam().program), GetParam().starts);
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Without --append, SCH01's four timers are replaced by the six bells; with it, SCH02 keeps its
// three timers and the bells follow them. SCH03 has no file beforehand, and program names are
// given in lower case and with .DAT too.
const GenerateCase kGenerated[] = {
    {"InPlaceOfTheTimers", {"SCH01"}, kSch01, kBells},
    {"AfterTheTimers",
     {"sch02", "--append"},
     {core::CardFileKind::GeneralSchedule, 1},
     Joined({"23:50:00", "12:00:00", "00:05:00"}, kBells)},
    {"IntoAProgramWithoutAFile", {"SCH03.DAT"}, {core::CardFileKind::GeneralSchedule, 2}, kBells},
    {"IntoASpecialProgram", {"spsch01.dat"}, {core::CardFileKind::SpecialSchedule, 0}, kBells},
};

INSTANTIATE_TEST_SUITE_P(Timetables, Generate, testing::ValuesIn(kGenerated), namedcases::kCaseName);

TEST(GenerateOnASpecialProgram, GivesItsTimersNoWeekdays) {
    MemoryFileSystem fs;
    // No LayCard here: SPSCH01 has no file before the run.
    LayInputs(fs);
    InProcessTool tool(fs);
    ASSERT_EQ(
        RunOnCard(tool, {"generate", "F", "SPSCH01", "--timetable", "timetable.csv", "--rules", "rules.json"})
            .exitCode,
        0);
    const core::Card card = core::ReadCard(fs, kFolder);
    const auto& timers = card[core::CardFileId{core::CardFileKind::SpecialSchedule, 0}].timers;
    ASSERT_EQ(timers.size(), kBells.size());
    // Every timer generated into a special program has its weekdays cleared to 0.
    for (const core::TimerData& timer : timers) EXPECT_EQ(timer.record.weekdays, 0u);
    // Index 1 is the first period's start bell; index 0 is its preparatory bell at 07:58:00.
    EXPECT_EQ(timers[1].musicNames, std::vector<std::u16string>{u"start.mp3"});
}

// --- what is refused, writing nothing ----------------------------------------------------------

struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;  // "F" for the card's folder
    int exitCode;
    std::string err;  // a part of what it says on stderr
    // A case can give its own timetable or rules; otherwise it uses the inputs the successful runs
    // use.
    std::string timetable = kTimetable;
    std::string rules = kRules;
};

class Refused : public testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, SaysWhyAndWritesNothing) {
    MemoryFileSystem fs;
    LayCard(fs);
    // The inputs are laid before ExpectRefusal takes its snapshot, so they count among the files
    // that must not change.
    LayInputs(fs, GetParam().timetable, GetParam().rules);
    ExpectRefusal(fs, GetParam().arguments, GetParam().exitCode, GetParam().err);
}

std::vector<std::string> Generating(const std::string& program) {
    // A generate into `program` using the laid timetable and rules.
    return {"generate", "F", program, "--timetable", "timetable.csv", "--rules", "rules.json"};
}

// Bad arguments and bad input exit with 2, and a program file that cannot be read exits with 3.
// Timetable rows are counted from 1, header included. So in BadTimetableRows, "第一节,08:00" is row 2
// and is short a field, and the row of 25:00 is row 4. 早读 at 00:01 would need its preparatory bell
// at 23:59 the day before. 晚自习's 30-second end bell from 23:59:40 would end at 24:00:10. A
// timetable one byte too large is reported at row 0.
const RefusedCase kRefusals[] = {
    {"PastTheEndOfTheDay",
     {"shift", "F", "SCH02", "--minutes", "5"},
     2,
     "tavrel-card shift: SCH02 第二组程序：第 1 行移动后将晚于 23:59:59，没有移动任何行。\n"},
    {"BeforeTheStartOfTheDay",
     {"shift", "F", "SCH02", "--minutes", "-6"},
     2,
     "tavrel-card shift: SCH02 第二组程序：第 3 行移动后将早于 00:00:00，没有移动任何行。\n"},
    {"WithoutARangeEveryTimerEvenOneStartingPastTheDay",
     {"shift", "F", "SCH04", "--minutes", "1"},
     2,
     "tavrel-card shift: SCH04 第四组程序：第 2 行"},
    {"DateList",
     {"shift", "F", "SDATE01", "--minutes", "5"},
     2,
     "tavrel-card shift: SDATE01 不是一个程序。程序的名字（可带 .DAT，不分大小写）："
     "SCH01 SCH02 SCH03 SCH04 SPSCH01 SPSCH02 SPSCH03 SPSCH04 SPSCH05 SPSCH06\n"},
    {"NoSuchProgram", {"shift", "F", "SCH05.DAT", "--minutes", "5"}, 2, "SCH05.DAT 不是一个程序。"},
    {"GenerateIntoADateList", Generating("sdate02.dat"), 2, "sdate02.dat 不是一个程序。"},
    {"TimeOfThreeDigits",
     {"shift", "F", "SCH01", "--minutes", "5", "--from", "800"},
     2,
     "tavrel-card shift: 不是时间（HH:MM、HH:MM:SS 或 HHMM）：800\n"},
    {"HourPastTheDay",
     {"shift", "F", "SCH01", "--minutes", "5", "--to", "24:00"},
     2,
     "不是时间（HH:MM、HH:MM:SS 或 HHMM）：24:00"},
    {"RangeBackwards",
     {"shift", "F", "SCH01", "--minutes", "5", "--from", "09:00", "--to", "08:00"},
     2,
     "tavrel-card shift: 范围的开始晚于结束。\n"},
    {"NoMinutes", {"shift", "F", "SCH01"}, 2, "--minutes"},
    {"DamagedProgram",
     {"shift", "F", "SPSCH02", "--minutes", "5"},
     3,
     "tavrel-card shift: SPSCH02 第二组程序：无法读取：程序文件比文件头还短，文件已损坏。\n"},
    {"BadTimetableRows", Generating("SCH01"), 2,
     "tavrel-card generate: timetable.csv: " +
         core::TimetableErrorText({2, core::TimetableProblem::TooFewFields}) +
         "\ntavrel-card generate: timetable.csv: " +
         core::TimetableErrorText({4, core::TimetableProblem::BadTime}) + "\n",
     "节次,开始,结束\n第一节,08:00\n第二节,08:55,09:40\n第三节,25:00,26:00\n"},
    {"BellsBeforeTheDay", Generating("SCH01"), 2,
     "tavrel-card generate: timetable.csv: 这些课的铃声将早于 00:00:00，什么都没有写：早读（第 1 行）\n",
     "早读,00:01,00:30\n第一节,08:00,08:45\n"},
    {"BellsAfterTheDay", Generating("SCH01"), 2,
     "tavrel-card generate: timetable.csv: 这些课的铃声将晚于 23:59:59，什么都没有写：晚自习（第 3 "
     "行）、夜（第 4 行）\n",
     "节次,开始,结束\n第一节,08:00,08:45\n晚自习,23:00,23:59:40\n夜,23:50,23:59:59\n"},
    {"RulesNotJson", Generating("SCH01"), 2,
     "tavrel-card generate: rules.json: 第 1 行第 2 列: 不是有效的JSON。\n", kTimetable, "{"},
    {"RulesOutOfRange", Generating("SCH01"), 2, "/start/seconds", kTimetable, R"({"start": {"seconds": 0}})"},
    {"RulesNumberTooLarge", Generating("SCH01"), 2,
     "tavrel-card generate: /start/seconds: 第 1 行第 23 列: 值超出了范围。\n", kTimetable,
     R"({"start": {"seconds": 1e400}})"},
    {"RulesUnknownField", Generating("SCH01"), 2, "/start/volume", kTimetable, R"({"start": {"volume": 3}})"},
    {"MissingTimetable",
     {"generate", "F", "SCH01", "--timetable", "none.csv", "--rules", "rules.json"},
     2,
     "none.csv"},
    {"TimetableTooLarge", Generating("SCH01"), 2,
     "tavrel-card generate: timetable.csv: " +
         core::TimetableErrorText({0, core::TimetableProblem::TooLarge}) + "\n",
     std::string(core::kLargestTimetable + 1, '\n')},
};

// In RulesNumberTooLarge, column 23 is where 1e400 begins, a number too large for the range. In
// RulesNotJson, column 2 is just past the lone "{", where the input ends.
INSTANTIATE_TEST_SUITE_P(Commands, Refused, testing::ValuesIn(kRefusals), namedcases::kCaseName);

// --- nothing to change -----------------------------------------------------------------------------

struct UnchangedCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string out;
    // Only the rules vary between these cases; the timetable is always kTimetable.
    std::string rules = kRules;
};

class Unchanged : public testing::TestWithParam<UnchangedCase> {};

TEST_P(Unchanged, SaysSoAndWritesNothing) {
    MemoryFileSystem fs;
    LayCard(fs);
    // "{}" rules configure no bells, so generating into SPSCH03, which has no file, leaves it as
    // it was.
    LayInputs(fs, kTimetable, GetParam().rules);
    const auto before = Files(fs);
    InProcessTool tool(fs);
    const Outcome run = RunOnCard(tool, GetParam().arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(Files(fs), before);
    // The same tool is asked for its history, which must still be empty: a run that changes
    // nothing records nothing.
    EXPECT_EQ(RunOnCard(tool, {"history", "F"}).out, std::string(core::HistoryWord("list.empty")) + "\n");
}

// The range from 09:00:01 misses the timer at 09:00:00 by one second, and no timer lies between
// that and 12:00.
const UnchangedCase kUnchanged[] = {
    {"RangeCatchingNothing",
     {"shift", "F", "SCH01", "--minutes", "5", "--from", "09:00:01", "--to", "12:00"},
     "没有开始时间在这个范围内的定时，什么都没有写。\n"},
    {"NoMinutes", {"shift", "F", "SCH01", "--minutes", "0"}, "定时没有变化，什么都没有写。\n"},
    {"NoBellsIntoAProgramWithoutAFile", Generating("SPSCH03"), "定时没有变化，什么都没有写。\n", "{}"},
};

INSTANTIATE_TEST_SUITE_P(Commands, Unchanged, testing::ValuesIn(kUnchanged), namedcases::kCaseName);

// --- what a run says, and what it keeps --------------------------------------------------------

// What shifting the last two timers of SCH01 by ten minutes changes, as a write's change is said.
const std::string kShiftedLate =
    "SCH01 第一组程序 节目序号 3 写入前：开始时间 08:59:30 写入后：开始时间 09:09:30\n"
    "SCH01 第一组程序 节目序号 3 写入前：结束时间 08:59:50 写入后：结束时间 09:09:50\n"
    "SCH01 第一组程序 节目序号 4 写入前：开始时间 09:00:00 写入后：开始时间 09:10:00\n"
    "SCH01 第一组程序 节目序号 4 写入前：结束时间 09:00:20 写入后：结束时间 09:10:20\n"
    // The card's check of the program as it would be: the first two timers overlap.
    "SCH01.DAT 定时 1 和定时 2: 警告 overlap: 两个定时的时间重叠，而且有相同的分区。\n";

TEST(DraftCommands, AShiftNamesTheTimersJustOutsideItsRange) {
    MemoryFileSystem fs;
    LayCard(fs);
    InProcessTool tool(fs);
    // The range moves timers 2 and 3. Timer 1 at 07:59:59 is one second before the range and timer
    // 4 at 09:00:00 one second after it, both within the shift of 10 minutes, so both are named
    // but left in place.
    const Outcome left = RunOnCard(tool, {"shift", "F", "SCH01", "--minutes", "10", "--from", "08:00", "--to", "08:59"});
    EXPECT_EQ(left.exitCode, 0) << left.err;
    EXPECT_NE(left.out.find("这些定时离范围不到 10 分钟，没有移动（要一起移动，请加 --with-nearby）：定时 1（07:59:59）、定时 4（09:00:00）\n"),
              std::string::npos)
        << left.out;
    // This run works on the file as the first run left it. 09:09:30 is in range, and 09:00:00 lies
    // nine minutes before it, so with --with-nearby it moves too; 08:10:00 is 59 minutes away and
    // stays.
    const Outcome taken = RunOnCard(tool, {"shift", "F", "SCH01", "--minutes", "10", "--from", "09:09", "--with-nearby"});
    EXPECT_EQ(taken.exitCode, 0) << taken.err;
    EXPECT_NE(taken.out.find("这些定时离范围不到 10 分钟，一起移动：定时 4（09:00:00）\n"), std::string::npos) << taken.out;
    // Timer 3 has now moved twice, from 08:59:30 to 09:09:30 and then to 09:19:30.
    EXPECT_EQ(Starts(fs, kSch01), (std::vector<std::string>{"07:59:59", "08:10:00", "09:19:30", "09:10:00"}));
}

// A program the card's check finds errors in is not written without --force, nor promised by a
// dry run: the errors are said on stderr, and the files stay as they were.
TEST(DraftCommands, AResultWithErrorsIsNotWritten) {
    // Moving only 08:00:00 by 60 minutes gives it the same start as timer 4 at 09:00:00. Appending
    // the bells to SCH01 repeats the 08:00:00 start. Either way the check finds a same-start
    // error, and the run exits with 1.
    const std::vector<std::string> runs[] = {
        {"shift", "F", "SCH01", "--minutes", "60", "--from", "08:00", "--to", "08:00"},
        {"shift", "F", "SCH01", "--minutes", "60", "--from", "08:00", "--to", "08:00", "--dry-run"},
        Joined(Generating("SCH01"), {"--append"}),
    };
    for (const auto& arguments : runs) {
        // The trace names each run by its command and its last argument.
        SCOPED_TRACE(arguments.front() + " " + arguments.back());
        MemoryFileSystem fs;
        LayCard(fs);
        LayInputs(fs);
        const auto before = Files(fs);
        InProcessTool tool(fs);
        const Outcome run = RunOnCard(tool, arguments);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(": 错误 same-start: 两个定时的开始时间相同。\n"), std::string::npos) << run.err;
        // The refusal ends with the command's own name, shift or generate.
        EXPECT_TRUE(run.err.ends_with(" " + arguments.front() +
                                      ": 检查发现错误（见上），什么都没有写。确实要写入，请加 --force。\n"))
            << run.err;
        EXPECT_EQ(Files(fs), before);
    }
}

TEST(DraftCommands, ForceWritesAProgramWithErrorsAndStillSaysThem) {
    MemoryFileSystem fs;
    LayCard(fs);
    LayInputs(fs);
    InProcessTool tool(fs);
    const Outcome shifted =
        RunOnCard(tool, {"shift", "F", "SCH01", "--minutes", "60", "--from", "08:00", "--to", "08:00", "--force"});
    EXPECT_EQ(shifted.exitCode, 0) << shifted.err;
    EXPECT_NE(shifted.err.find("same-start"), std::string::npos) << shifted.err;
    // With --force, timers 2 and 4 both start at 09:00:00.
    EXPECT_EQ(Starts(fs, kSch01), (std::vector<std::string>{"07:59:59", "09:00:00", "08:59:30", "09:00:00"}));
    const Outcome generated = RunOnCard(tool, Joined(Generating("SCH01"), {"--append", "--force"}));
    EXPECT_EQ(generated.exitCode, 0) << generated.err;
    // The generate appends to the file that the forced shift wrote.
    EXPECT_EQ(Starts(fs, kSch01), Joined({"07:59:59", "09:00:00", "08:59:30", "09:00:00"}, kBells));
}

// The timetable of a school day with a break between lessons, all three bells: the bells that
// give way are said, and the program written has no error.
TEST(DraftCommands, GeneratedBellsOfBackToBackPeriodsPassTheCheck) {
    MemoryFileSystem fs;
    LayCard(fs);
    // There is no header row here. The fourth field names the bells that 课间操 rings.
    LayInputs(fs, "第二节, 08:55, 09:40\n课间操, 09:40, 10:05, 上课铃 下课铃\n第三节, 10:05, 10:50\n");
    InProcessTool tool(fs);
    const Outcome run = RunOnCard(tool, Generating("SCH03"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("第二节的下课铃（09:40:00）不响：课间操的上课铃在同一时间响。\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("第三节的预备铃（10:03:00）不响：它落在课间操之内。\n"), std::string::npos) << run.out;
    // Five starts, each instant only once: 第二节's end bell gives way at 09:40, and 第三节's
    // preparatory bell gives way at 10:03.
    EXPECT_EQ(Starts(fs, {core::CardFileKind::GeneralSchedule, 2}),
              (std::vector<std::string>{"08:53:00", "08:55:00", "09:40:00", "10:05:00", "10:50:00"}));
    const Outcome checked = RunOnCard(tool, {"check", "F"});
    // The check says nothing about SCH03.DAT, so the generated program has no finding.
    EXPECT_EQ(checked.out.find("SCH03.DAT"), std::string::npos) << checked.out;
}

TEST(DraftCommands, DryRunSaysTheChangeAndWritesNothing) {
    MemoryFileSystem fs;
    LayCard(fs);
    const auto before = Files(fs);
    InProcessTool tool(fs);
    const Outcome run =
        RunOnCard(tool, {"shift", "F", "SCH01", "--minutes", "10", "--from", "08:59", "--dry-run"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // A dry run prints the same change lines a write does, then the dry-run line instead of the
    // line saying a file was written.
    EXPECT_EQ(run.out, kShiftedLate + "试运行：以上是将要做的修改，什么都没有写。\n");
    EXPECT_EQ(Files(fs), before);
}

TEST(DraftCommands, ARunSaysTheChangeAndIsKeptAsABulkEdit) {
    MemoryFileSystem fs;
    LayCard(fs);
    LayInputs(fs);
    InProcessTool tool(fs);
    const Outcome shifted = RunOnCard(tool, {"shift", "F", "SCH01", "--minutes", "10", "--from", "08:59"});
    EXPECT_EQ(shifted.exitCode, 0) << shifted.err;
    // A real run prints the change lines of the dry run above, followed by the line saying the
    // file was written.
    EXPECT_EQ(shifted.out, kShiftedLate + "SCH01.DAT：已写入。\n");
    // A second write, into SCH03, so the history holds two entries.
    ASSERT_EQ(RunOnCard(tool, Generating("SCH03")).exitCode, 0);
    const Outcome listed = RunOnCard(tool, {"history", "F"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    std::size_t bulkEdits = 0;
    // Each search starts one past the last match, so no match is counted twice.
    for (std::size_t at = 0; (at = listed.out.find("  批量编辑\n", at)) != std::string::npos; ++at)
        ++bulkEdits;
    // One bulk edit for each run that wrote.
    EXPECT_EQ(bulkEdits, 2u) << listed.out;
    EXPECT_NE(listed.out.find("SCH03.DAT  批量编辑\n"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("SCH01.DAT  批量编辑\n"), std::string::npos) << listed.out;
}

TEST(DraftCommands, AWriteWithoutAHistoryCopyGoesOnAndSaysSo) {
    MemoryFileSystem fs;
    LayCard(fs);
    // A history capacity of 0 means no history copy fits.
    InProcessTool tool(fs, core::cardjson::kLargestDocument, 0);
    const Outcome run = RunOnCard(tool, {"shift", "F", "SCH01", "--minutes", "5"});
    EXPECT_EQ(run.exitCode, 0);
    // The missing history copy is the only thing said on stderr, and the write still goes ahead
    // with exit 0.
    EXPECT_EQ(run.err, std::string("tavrel-card shift: ") + core::NoHistoryCopyText() + "\n");
    EXPECT_EQ(Starts(fs, kSch01), (std::vector<std::string>{"08:04:59", "08:05:00", "09:04:30", "09:05:00"}));
}

TEST(ProgramArgument, TakesStemsAndFileNamesOfProgramsInAnyCase) {
    using core::CardFileKind;
    // Both stems and .DAT names are taken, in any case. Date lists, SCH05 past the four general
    // programs, SCH1 without two digits, a doubled or other extension, a bare ".DAT" and the empty
    // string are not programs.
    const std::pair<const char*, std::optional<core::CardFileId>> cases[] = {
        {"SCH01", kSch01},
        {"sch01", kSch01},
        {"Sch01.Dat", kSch01},
        {"SCH04.DAT", core::CardFileId{CardFileKind::GeneralSchedule, 3}},
        {"spsch03.dat", core::CardFileId{CardFileKind::SpecialSchedule, 2}},
        {"SPSCH06", core::CardFileId{CardFileKind::SpecialSchedule, 5}},
        {"SDATE01", std::nullopt},
        {"sdate01.dat", std::nullopt},
        {"SCH05", std::nullopt},
        {"SCH1", std::nullopt},
        {"SCH01.DAT.DAT", std::nullopt},
        {"SCH01.TXT", std::nullopt},
        {".DAT", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, id] : cases) EXPECT_EQ(cardtool::ProgramOfName(name), id) << name;
}

TEST(DraftCommands, AFailedWriteSaysSoAndLeavesTheFileAsItWas) {
    MemoryFileSystem memory;
    LayCard(memory);
    // The full disk must be said, and the run must end by saying nothing was written.
    ExpectFullDisk(memory, {"shift", "F", "SCH01", "--minutes", "5"}, "tavrel-card shift: 什么都没有写。\n");
}

}  // namespace
