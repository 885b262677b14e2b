// shift and generate run in-process on a card in memory: which timers they move or make, what
// they print, what they refuse, and that a refusal or a dry run writes nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "core/card/CardReader.h"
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
    core::TimerData timer = samples::WeekdayMusic({u"bell.mp3"}).timer;
    const int from = hour * 3600 + minute * 60 + second, to = from + seconds;
    auto& r = timer.record;
    r.startHour = static_cast<std::uint8_t>(hour);
    r.startMinute = static_cast<std::uint8_t>(minute);
    r.startSecond = static_cast<std::uint8_t>(second);
    r.endHour = static_cast<std::uint8_t>(to / 3600);
    r.endMinute = static_cast<std::uint8_t>(to / 60 % 60);
    r.endSecond = static_cast<std::uint8_t>(to % 60);
    return timer;
}

// SCH01: timers starting 07:59:59, 08:00:00, 08:59:30, 09:00:00. SCH02: one near each end of the
// day, one at noon. SPSCH02: damaged.
void LayCard(MemoryFileSystem& fs) {
    Store(fs, "SCH01.DAT", 0, {At(7, 59, 59), At(8, 0, 0), At(8, 59, 30), At(9, 0, 0)});
    Store(fs, "SCH02.DAT", 1, {At(23, 50, 0, 300), At(12, 0, 0), At(0, 5, 0)});
    fs.SetFile(PathOf("SPSCH02.DAT"), {0xAA, 0x55});
}

std::string Clock(int hour, int minute, int second) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
    return text;
}

// The starts of the timers of program `id` as the card reader reads them.
std::vector<std::string> Starts(MemoryFileSystem& fs, core::CardFileId id) {
    std::vector<std::string> starts;
    for (const core::TimerData& timer : core::ReadCard(fs, kFolder)[id].timers) {
        starts.push_back(Clock(timer.record.startHour, timer.record.startMinute, timer.record.startSecond));
    }
    return starts;
}

constexpr core::CardFileId kSch01{core::CardFileKind::GeneralSchedule, 0};

std::map<std::string, testsupport::Bytes> Files(const MemoryFileSystem& fs) {
    std::map<std::string, testsupport::Bytes> files;
    for (const std::string& path : fs.Paths()) files[path] = *fs.FileBytes(path);
    return files;
}

// Runs `arguments`, "F" standing for the card's folder.
Outcome Run(InProcessTool& tool, std::vector<std::string> arguments) {
    for (std::string& argument : arguments) {
        if (argument == "F") argument = kFolder;
    }
    return tool.Run(std::move(arguments));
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
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const Outcome run = Run(tool, arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Starts(fs, kSch01), GetParam().starts);
    EXPECT_TRUE(run.out.ends_with("SCH01.DAT：已写入。\n")) << run.out;
}

const ShiftCase kShifts[] = {
    {"Every", {"SCH01", "--minutes", "5"}, {"08:04:59", "08:05:00", "09:04:30", "09:05:00"}},
    {"BothEndsIncludedTheEndItsWholeMinute",
     {"SCH01", "--minutes", "10", "--from", "08:00", "--to", "08:59"},
     {"07:59:59", "08:10:00", "09:09:30", "09:00:00"}},
    {"EarlierFromOnly", {"SCH01", "--minutes", "-30", "--from", "08:59"}, {"07:59:59", "08:00:00", "08:29:30", "08:30:00"}},
    {"ToOnly", {"SCH01", "--minutes", "1", "--to", "07:59"}, {"08:00:59", "08:00:00", "08:59:30", "09:00:00"}},
    {"SecondsGivenAreExact",
     {"SCH01", "--minutes", "1", "--from", "07:59:59", "--to", "08:59:29"},
     {"08:00:59", "08:01:00", "08:59:30", "09:00:00"}},
    {"FileNameInLowerCase", {"sch01.dat", "--minutes", "5"}, {"08:04:59", "08:05:00", "09:04:30", "09:05:00"}},
    {"FileName", {"SCH01.DAT", "--minutes", "5"}, {"08:04:59", "08:05:00", "09:04:30", "09:05:00"}},
    {"ToTheLastSecondOfTheDay", {"SCH01", "--minutes", "899", "--from", "09:00"},
     {"07:59:59", "08:00:00", "08:59:30", "23:59:00"}},
};

INSTANTIATE_TEST_SUITE_P(Ranges, Shift, testing::ValuesIn(kShifts), namedcases::kCaseName);

// --- what is refused, writing nothing ----------------------------------------------------------

struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;  // "F" for the card's folder
    int exitCode;
    std::string err;  // a part of what it says on stderr
};

class Refused : public testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, SaysWhyAndWritesNothing) {
    MemoryFileSystem fs;
    LayCard(fs);
    fs.SetFile("timetable.csv", testsupport::Bytes{});
    const auto before = Files(fs);
    InProcessTool tool(fs);
    const Outcome run = Run(tool, GetParam().arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    EXPECT_NE(run.err.find(GetParam().err), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Files(fs), before);
}

const RefusedCase kRefusals[] = {
    {"PastTheEndOfTheDay", {"shift", "F", "SCH02", "--minutes", "10"}, 2, "SCH02 第二组程序"},
    {"BeforeTheStartOfTheDay", {"shift", "F", "SCH02", "--minutes", "-6"}, 2, "SCH02 第二组程序"},
    {"DateList", {"shift", "F", "SDATE01", "--minutes", "5"}, 2,
     "tavrel-card shift: SDATE01 不是一个程序。程序的名字（可带 .DAT，不分大小写）："
     "SCH01 SCH02 SCH03 SCH04 SPSCH01 SPSCH02 SPSCH03 SPSCH04 SPSCH05 SPSCH06\n"},
    {"NoSuchProgram", {"shift", "F", "SCH05.DAT", "--minutes", "5"}, 2, "SCH05.DAT 不是一个程序。"},
    {"GenerateIntoADateList", {"generate", "F", "sdate02.dat", "--timetable", "t", "--rules", "r"}, 2,
     "sdate02.dat 不是一个程序。"},
    {"TimeWithoutTwoDigits", {"shift", "F", "SCH01", "--minutes", "5", "--from", "8:00"}, 2,
     "tavrel-card shift: 不是 HH:MM 形式的时间：8:00\n"},
    {"HourPastTheDay", {"shift", "F", "SCH01", "--minutes", "5", "--to", "24:00"}, 2, "不是 HH:MM 形式的时间：24:00"},
    {"RangeBackwards", {"shift", "F", "SCH01", "--minutes", "5", "--from", "09:00", "--to", "08:00"}, 2,
     "tavrel-card shift: 范围的开始晚于结束。\n"},
    {"NoMinutes", {"shift", "F", "SCH01"}, 2, "--minutes"},
    {"DamagedProgram", {"shift", "F", "SPSCH02", "--minutes", "5"}, 3,
     "tavrel-card shift: SPSCH02 第二组程序：无法读取：程序文件比文件头还短，文件已损坏。\n"},
};

INSTANTIATE_TEST_SUITE_P(Commands, Refused, testing::ValuesIn(kRefusals), namedcases::kCaseName);

TEST(ProgramArgument, TakesStemsAndFileNamesOfProgramsInAnyCase) {
    using core::CardFileKind;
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

}  // namespace
