// Every command that opens a card folder first settles a write of several files that was cut
// short there, and says on stderr what it did.
#include <gtest/gtest.h>

#include "core/fs/Path.h"
#include "core/history/CardHistory.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/tools/ToolRun.h"

namespace {

using testbytes::Bytes;
using namespace toolrun;

// One row of the table below: `name` becomes the test's name, and `arguments` is the command line
// with placeholders still in it.
struct CommandCase {
    const char* name;
    std::vector<std::string> arguments;  // "F" stands for the card's folder, "D" for a document
};

// The case's arguments with the card's folder and the document put in.
std::vector<std::string> Arguments(const CommandCase& c, const std::string& folder, const std::string& document) {
    std::vector<std::string> arguments;
    for (const std::string& argument : c.arguments) {
        // Only an argument that is exactly "F" or "D" is replaced, so an option such as
        // "--dry-run" that merely contains one of those letters is passed through as written.
        arguments.push_back(argument == "F" ? folder : argument == "D" ? document : argument);
    }
    return arguments;
}

class PendingWriteCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(PendingWriteCommand, FinishesAWriteCutShortAndSaysSo) {
    // `root` holds the card's history, and `scratch` holds the exported document, apart from both
    // card folders.
    testsupport::TempFolder root, scratch;
    // The tool runs in a process of its own, so it finds the history only through this variable,
    // which points it at the same folder `kept` writes to.
    testsupport::ScopedEnvironment history("TAVREL_HISTORY", root.path());
    CardFolder card, other;
    // The plan's before and after bytes differ for both files, so the file the command settles can
    // be told apart from one it left alone.
    const Bytes oldDates{3, 8}, newDates{4, 9}, oldProgram{1}, newProgram{2, 2};
    // Written: SCH01.DAT; not yet: SDATE01.DAT.
    card.File("SCH01.DAT", newProgram).File("SDATE01.DAT", oldDates);
    // `kept` is the history the test writes a plan into before any command runs.
    core::history::CardHistory kept(core::SystemFileSystem(), root.path(), card.path());
    core::history::CardPlan plan;
    // Each tuple is a file with its bytes before and after the write; both files go into one plan.
    for (const auto& [name, before, after] : {std::tuple{"SCH01.DAT", oldProgram, newProgram},
                                              std::tuple{"SDATE01.DAT", oldDates, newDates}}) {
        core::history::Entry change;
        change.file = name;
        change.command = core::history::Command::Import;
        change.before = *kept.KeepBytes(before);
        change.after = *kept.KeepBytes(after);
        plan.changes.push_back(change);
    }
    // A plan written but not cleared is what an interrupted write leaves behind, and the card
    // already matches it halfway: SCH01.DAT is new, SDATE01.DAT still old.
    ASSERT_TRUE(kept.WritePlan(plan).ok());
    // A second card supplies the document that diff, import and generate read through "D", so
    // exporting it never opens `card` before the command under test does.
    other.File("SDATE01.DAT", newDates);
    const std::string document = scratch / "other.json";
    ASSERT_EQ(RunTool({"export", other.path(), "-o", document}).exitCode, 0);

    const Outcome run = RunTool(Arguments(GetParam(), card.path(), document));
    EXPECT_NE(run.err.find("上次被中断的多文件写入已补写完成，这些文件现在都是新的内容：SCH01.DAT、SDATE01.DAT"),
              std::string::npos)
        << run.err;
    // SDATE01.DAT holds {4, 9}, the plan's after bytes, even for the --dry-run cases: settling the
    // write comes before the command's own work.
    EXPECT_EQ(testsupport::ReadFileBytes(card / "SDATE01.DAT"), newDates);
    // Once the write is finished, no plan is left pending.
    const auto pending = kept.PendingPlan();
    ASSERT_TRUE(pending.ok());
    EXPECT_FALSE(*pending);
}

// A plan no writer made (arrays nested 100,000 deep) is said to be damaged, by name, and
// nothing crashes or is written.
TEST_P(PendingWriteCommand, SaysAPlanThatDoesNotReadIsDamagedAndWritesNothing) {
    testsupport::TempFolder root, scratch;
    testsupport::ScopedEnvironment history("TAVREL_HISTORY", root.path());
    CardFolder card, other;
    card.File("SDATE01.DAT", {3, 8});
    other.File("SDATE01.DAT", {4, 9});
    const auto before = card.Contents();
    // The same place the tool looks for a pending plan of this card: plan.json inside the card's
    // history folder.
    const std::string plan =
        core::JoinPath(core::history::CardHistory(core::SystemFileSystem(), root.path(), card.path()).Folder(), "plan.json");
    // Nothing has written to this history yet, so its folder has to be made first.
    ASSERT_TRUE(core::MakeFolderPath(core::SystemFileSystem(), core::FolderOf(plan)).ok());
    // 100,000 opening brackets and then 100,000 closing ones.
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    testsupport::WriteFileBytes(plan, Bytes(nested.begin(), nested.end()));
    const std::string document = scratch / "other.json";
    ASSERT_EQ(RunTool({"export", other.path(), "-o", document}).exitCode, 0);

    const Outcome run = RunTool(Arguments(GetParam(), card.path(), document));
    EXPECT_NE(run.err.find("上次被中断的多文件写入的记录已损坏，既无法补写也无法改回，没有写入任何文件，请检查：" + plan),
              std::string::npos)
        << run.err;
    // Every file on the card keeps its name and bytes.
    EXPECT_EQ(card.Contents(), before);
    EXPECT_TRUE(testsupport::ReadFileBytes(plan)) << "left for a person to look at";
}

// Every command that opens the card is listed, and the ones that would write carry --dry-run, yet
// each still settles the pending write first.
const CommandCase kCommands[] = {
    {"Check", {"check", "F"}},
    {"Show", {"show", "F"}},
    {"Export", {"export", "F"}},
    {"Diff", {"diff", "F", "D"}},
    {"History", {"history", "F"}},
    {"Restore", {"restore", "F", "--all-before", "2020-01-01", "--dry-run"}},
    {"Import", {"import", "D", "F", "--dry-run"}},
    {"Shift", {"shift", "F", "SCH02", "--minutes", "5", "--dry-run"}},
    {"Generate", {"generate", "F", "SCH02", "--timetable", "D", "--rules", "D", "--dry-run"}},
    {"Holidays", {"holidays", "F", "--calendar", "builtin", "--year", "2026", "--off", "3", "--dry-run"}},
    {"CheckAgainstACalendar", {"check", "F", "--calendar", "builtin", "--year", "2026", "--off", "3"}},
};

// Each case's `name` becomes the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(EveryCommand, PendingWriteCommand, testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
