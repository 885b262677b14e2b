// Runs the built tavrel-card as a person or a script would, on card folders written here, and
// checks what it prints and how it exits.
#include <gtest/gtest.h>

#include "tests/card/NamedCases.h"
#include "tests/core/Samples.h"
#include "tests/tools/ToolRun.h"

namespace {

using namedcases::PrintTo;
using testbytes::Bytes;
using namespace toolrun;

// Shorthands for the stored records of the sample music timer and the sample radio timer.
Bytes Music() { return samples::WeekdayMusic().stored; }
Bytes Radio() { return samples::NoonRadio().stored; }

// A card the player runs as meant: a general program, and a special one with its dates.
void LayCleanCard(CardFolder& card) {
    // SCH01 has the music timer at 08:30 and a power timer at 07:00, which do not overlap. SPSCH01
    // has SDATE01 for its dates, so check finds nothing.
    card.Program("SCH01.DAT", {Music(), samples::PowerAt(7).stored})
        .Program("SPSCH01.DAT", {Radio()})
        .File("SDATE01.DAT", {3, 8, 12, 25});
}

// A card with an error and a warning of each kind of place: a pair of timers, a pair of date
// lists, a whole file.
void LayFaultyCard(CardFolder& card) {
    // Two identical music timers give overlap and same-start. SCH02 as a folder is unreadable, and
    // SPSCH03's two bytes are damaged. 03-08 in both date lists is one warning, and SDATE02's
    // 02-30 is a bad date. SPSCH01 and SPSCH02 each have a date list, so neither gives a note.
    card.Program("SCH01.DAT", {Music(), Music()})
        .Folder("SCH02.DAT")
        .Program("SPSCH01.DAT", {Radio()})
        .Program("SPSCH02.DAT", {Radio()})
        .File("SPSCH03.DAT", {0xAA, 0x55})
        .File("SDATE01.DAT", {3, 8})
        .File("SDATE02.DAT", {3, 8, 2, 30});
}

// Both output forms report no problems: a single sentence as text, and an empty array with --json.
TEST(CardToolCheck, CleanCardSaysSoInOneLineAndExitsZero) {
    CardFolder card;
    LayCleanCard(card);
    const Outcome text = RunTool({"check", card.path()});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.out, "卡上没有发现问题。\n");
    EXPECT_EQ(text.err, "");

    const Outcome json = RunTool({"check", "--json", card.path()});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(json.out, "[]\n");
}

// An empty folder is a card with no files and has nothing to report.
TEST(CardToolCheck, EmptyFolderIsAnEmptyCard) {
    const CardFolder card;
    const Outcome run = RunTool({"check", "--json", card.path()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "[]\n");
}

// A special program with no date list is only a note, and notes alone still exit 0.
TEST(CardToolCheck, NotesAloneExitZero) {
    CardFolder card;
    card.Program("SPSCH02.DAT", {Radio()});
    const Outcome run = RunTool({"check", "--json", card.path()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, R"([
  {
    "code": "program-without-dates",
    "severity": "note",
    "file": "SPSCH02.DAT",
    "message": "特殊程序有定时，但没有特殊日期，不会执行。"
  }
]
)");
}

// --json is accepted after the folder too. Findings come in card-file order, and a pair of timers
// or date lists is named in its first file. Any warning or error makes the exit 1.
TEST(CardToolCheck, FindingsAsJson) {
    CardFolder card;
    LayFaultyCard(card);
    const Outcome run = RunTool({"check", card.path(), "--json"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, R"([
  {
    "code": "overlap",
    "severity": "warning",
    "file": "SCH01.DAT",
    "timer": 1,
    "other": 2,
    "message": "两个定时的时间重叠，而且有相同的分区。"
  },
  {
    "code": "same-start",
    "severity": "error",
    "file": "SCH01.DAT",
    "timer": 1,
    "other": 2,
    "message": "两个定时的开始时间相同。"
  },
  {
    "code": "unreadable-file",
    "severity": "error",
    "file": "SCH02.DAT",
    "message": "文件存在，但无法读取。"
  },
  {
    "code": "damaged-file",
    "severity": "error",
    "file": "SPSCH03.DAT",
    "message": "程序文件比文件头还短，文件已损坏。"
  },
  {
    "code": "date-in-two-lists",
    "severity": "warning",
    "file": "SDATE01.DAT",
    "other_file": "SDATE02.DAT",
    "date": "03-08",
    "message": "同一个日期出现在两个特殊日期表中。"
  },
  {
    "code": "bad-date",
    "severity": "error",
    "file": "SDATE02.DAT",
    "date": "02-30",
    "message": "日历上没有这个日期。"
  }
]
)");
}

// Each text line gives the place, the severity word, the code and the message, in the same order
// as the JSON.
TEST(CardToolCheck, FindingsOneALine) {
    CardFolder card;
    LayFaultyCard(card);
    const Outcome run = RunTool({"check", card.path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out,
              "SCH01.DAT 定时 1 和定时 2: 警告 overlap: 两个定时的时间重叠，而且有相同的分区。\n"
              "SCH01.DAT 定时 1 和定时 2: 错误 same-start: 两个定时的开始时间相同。\n"
              "SCH02.DAT: 错误 unreadable-file: 文件存在，但无法读取。\n"
              "SPSCH03.DAT: 错误 damaged-file: 程序文件比文件头还短，文件已损坏。\n"
              "SDATE01.DAT 03-08 和 SDATE02.DAT: 警告 date-in-two-lists: 同一个日期出现在两个特殊日期表中。\n"
              "SDATE02.DAT 02-30: 错误 bad-date: 日历上没有这个日期。\n");
}

// How the program ends when it cannot do what was asked, or was asked for help.
struct ExitCase {
    const char* name;
    // The placeholders are swapped for real paths in ExitsWithItsCode before the run.
    std::vector<std::string> arguments;  // "FOLDER" stands for a clean card's folder, "FILE" for a plain file
    int exitCode;
    bool saysWhy;  // something on stderr
};

// Exit 2 means the request was refused, and it always comes with stderr. Exit 1 means findings, or
// a holidays run that would take days away. Exit 0 covers help, version and clean runs.
const ExitCase kExitCases[] = {
    {"MissingFolder", {"check", "/nonexistent/tavrel-card-test"}, 2, true},
    {"PlainFileForFolder", {"check", "FILE"}, 2, true},
    {"NoCommand", {}, 2, true},
    {"UnknownCommand", {"frobnicate", "FOLDER"}, 2, true},
    {"NoFolder", {"check"}, 2, true},
    {"TwoFolders", {"check", "FOLDER", "FOLDER"}, 2, true},
    {"UnknownOption", {"check", "--frobnicate", "FOLDER"}, 2, true},
    {"ShowMissingFolder", {"show", "/nonexistent/tavrel-card-test"}, 2, true},
    {"ExportMissingFolder", {"export", "/nonexistent/tavrel-card-test"}, 2, true},
    {"ImportMissingFolder", {"import", "FILE", "/nonexistent/tavrel-card-test"}, 2, true},
    {"DiffMissingFolder", {"diff", "FOLDER", "/nonexistent/tavrel-card-test"}, 2, true},
    {"ShowPlainFileForFolder", {"show", "FILE"}, 2, true},
    {"ImportNotJson", {"import", "FILE", "FOLDER"}, 2, true},
    {"ImportMissingDocument", {"import", "/nonexistent/card.json", "FOLDER"}, 2, true},
    {"ImportNoFolder", {"import", "FILE"}, 2, true},
    {"DiffNotJson", {"diff", "FOLDER", "FILE"}, 2, true},
    {"ShowUnknownProgram", {"show", "FOLDER", "--program", "SCH09"}, 2, true},
    {"ShiftUnknownProgram", {"shift", "FOLDER", "SDATE01.DAT", "--minutes", "5"}, 2, true},
    {"ShiftMissingFolder", {"shift", "/nonexistent/tavrel-card-test", "SCH01", "--minutes", "5"}, 2, true},
    {"ShiftNoMinutes", {"shift", "FOLDER", "SCH01"}, 2, true},
    {"GenerateNoRules", {"generate", "FOLDER", "SCH01", "--timetable", "FILE"}, 2, true},
    {"GenerateMissingTimetable",
     {"generate", "FOLDER", "SCH01", "--timetable", "/nonexistent/t.csv", "--rules", "FILE"}, 2, true},
    {"HolidaysNoCalendar", {"holidays", "FOLDER", "--year", "2026", "--off", "1"}, 2, true},
    {"HolidaysSameList",
     {"holidays", "FOLDER", "--calendar", "builtin", "--year", "2026", "--off", "1", "--work", "1"}, 2, true},
    {"HolidaysNotACalendar", {"holidays", "FOLDER", "--calendar", "FILE", "--year", "2026", "--off", "1"}, 2, true},
    {"HolidaysMissingFolder",
     {"holidays", "/nonexistent/tavrel-card-test", "--calendar", "builtin", "--year", "2026", "--off", "1"}, 2, true},
    {"CheckYearWithoutCalendar", {"check", "FOLDER", "--year", "2026", "--off", "1"}, 2, true},
    {"CheckCalendarWithoutYear", {"check", "FOLDER", "--calendar", "builtin", "--off", "1"}, 2, true},
    {"CheckYearNotBuiltIn", {"check", "FOLDER", "--calendar", "builtin", "--year", "1999", "--off", "1"}, 2, true},
    {"CheckAgainstACalendar", {"check", "FOLDER", "--calendar", "builtin", "--year", "2026", "--off", "1"}, 1, false},
    {"HolidaysDryRun",
     {"holidays", "FOLDER", "--calendar", "builtin", "--year", "2026", "--off", "1", "--replace", "--dry-run"}, 0,
     false},
    {"HolidaysWouldTakeDaysAway",
     {"holidays", "FOLDER", "--calendar", "builtin", "--year", "2026", "--off", "1", "--dry-run"}, 1, true},
    {"ShowClean", {"show", "FOLDER"}, 0, false},
    {"ExportClean", {"export", "FOLDER"}, 0, false},
    {"DiffSame", {"diff", "FOLDER", "FOLDER"}, 0, false},
    {"Help", {"--help"}, 0, false},
    {"CommandHelp", {"check", "--help"}, 0, false},
    {"ShowHelp", {"show", "--help"}, 0, false},
    {"ExportHelp", {"export", "--help"}, 0, false},
    {"ImportHelp", {"import", "--help"}, 0, false},
    {"DiffHelp", {"diff", "--help"}, 0, false},
    {"ShiftHelp", {"shift", "--help"}, 0, false},
    {"GenerateHelp", {"generate", "--help"}, 0, false},
    {"HolidaysHelp", {"holidays", "--help"}, 0, false},
    {"Version", {"--version"}, 0, false},
};

class CardToolExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(CardToolExit, ExitsWithItsCode) {
    const ExitCase& c = GetParam();
    CardFolder card;
    LayCleanCard(card);
    testsupport::TempFolder scratch;
    // A three-byte plain file stands for FILE: it is not a folder and not JSON.
    testsupport::WriteFileBytes(scratch / "plain", {1, 2, 3});
    std::vector<std::string> arguments = c.arguments;
    for (std::string& word : arguments) {
        if (word == "FOLDER") word = card.path();
        if (word == "FILE") word = scratch / "plain";
    }

    const Outcome run = RunTool(arguments);

    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(!run.err.empty(), c.saysWhy) << run.err;
    // A refused run must print nothing on stdout. Other codes may print.
    if (c.exitCode == 2) {
        EXPECT_EQ(run.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Arguments, CardToolExit, ::testing::ValuesIn(kExitCases), namedcases::kCaseName);

// Words that a command line can mangle on their way: blanks, quotes, backslashes before a quote
// or at the end. The tool names a --program it does not know, so each must come back whole.
TEST(CardToolArguments, ReachTheToolWhole) {
    // An unknown --program is echoed in the error, so each word must come back exactly as it was
    // passed.
    const CardFolder card;
    for (const std::string word :
         {"a \"b\" c", "it's", "back\\slash", "ends in \\", "\\\"quoted\\\"", "tab\there"}) {
        SCOPED_TRACE(word);
        const Outcome run = RunTool({"show", card.path(), "--program", word});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("tavrel-card show: " + word + " 不是卡上的文件。"), std::string::npos)
            << run.err;
    }
}

// The version printed must equal TAVREL_VERSION, defined at build time.
TEST(CardToolInfo, VersionIsTheProjects) { EXPECT_EQ(RunTool({"--version"}).out, TAVREL_VERSION "\n"); }

// The main help must name every command, and each command's own help must name its options.
TEST(CardToolInfo, HelpNamesEveryCommand) {
    const std::string help = RunTool({"--help"}).out;
    for (const char* command : {"check", "show", "export", "import", "diff", "history", "restore", "shift", "generate", "holidays"}) {
        EXPECT_NE(help.find(command), std::string::npos) << command;
    }
    EXPECT_NE(RunTool({"check", "--help"}).out.find("--json"), std::string::npos);
    EXPECT_NE(RunTool({"import", "--help"}).out.find("--dry-run"), std::string::npos);
    EXPECT_NE(RunTool({"show", "--help"}).out.find("--program"), std::string::npos);
    for (const char* option : {"--minutes", "--from", "--to", "--dry-run"}) {
        EXPECT_NE(RunTool({"shift", "--help"}).out.find(option), std::string::npos) << option;
    }
    for (const char* option : {"--timetable", "--rules", "--append", "--dry-run"}) {
        EXPECT_NE(RunTool({"generate", "--help"}).out.find(option), std::string::npos) << option;
    }
    for (const char* option : {"--calendar", "builtin", "--year", "--off", "--work", "--add", "--dry-run"}) {
        EXPECT_NE(RunTool({"holidays", "--help"}).out.find(option), std::string::npos) << option;
    }
    for (const char* option : {"--calendar", "--year", "--off", "--work"}) {
        EXPECT_NE(RunTool({"check", "--help"}).out.find(option), std::string::npos) << option;
    }
}

}  // namespace
