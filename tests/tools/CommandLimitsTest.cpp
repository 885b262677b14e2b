// The commands run in-process through a file system of the test's own: what they do with cards
// too large for the document import reads (the limit made small here), with programs of full
// music lists, and when memory runs out in the middle of one.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/cardjson/DocumentWriter.h"
#include "tests/cardjson/CardFixtures.h"
#include "tests/support/Bytes.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/tools/CommandRun.h"
#include "tools/card/Commands.h"

namespace {

using namespace cardfixtures;
using namespace commandrun;
using testsupport::MemoryFileSystem;

// Builds the document export would write, in memory through DocumentWriter, giving its exact size.
// The callback returns true to keep each piece coming.
std::string DocumentOf(MemoryFileSystem& fs) {
    std::string text;
    core::cardjson::DocumentWriter(fs, kFolder).Write([&](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}

// The path -o writes to in the tests below.
const std::string kBackup = PathOf("backup.json");

// The limit is set one byte under the document's size. Export refuses both to stdout and to a
// file, names the folder and the limit, and creates no backup file.
TEST(CommandLimits, ExportOfACardOverTheLimitIsRefusedNamingTheFolderAndTheLimitAndWritesNothing) {
    MemoryFileSystem fs;
    LayLargeProgram(fs, 2, 500);
    const std::uint64_t size = DocumentOf(fs).size();
    for (const auto& arguments :
         {std::vector<std::string>{"export", kFolder}, {"export", kFolder, "-o", kBackup}}) {
        // The third argument is the limit, as the expected messages show.
        const Outcome run = RunCommand(fs, arguments, size - 1);
        EXPECT_EQ(run.exitCode, cardtool::kExitFailed);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "tavrel-card export: " + kFolder + ": 这张卡的文档将超过 " +
                               std::to_string(size - 1) +
                               " 字节，导入读不了这么大的文档，所以什么都没有导出。\n");
        EXPECT_FALSE(fs.Exists(kBackup));
    }
}

// What export writes at the limit, import takes back; one byte more is refused by both.
TEST(CommandLimits, ImportTakesWhatExportWroteAtTheLimit) {
    // With the limit exactly the document's size, export writes it, and import into another folder
    // reproduces SCH01 byte for byte. With the limit one byte lower, import refuses.
    MemoryFileSystem fs;
    LayLargeProgram(fs, 2, 500);
    const std::uint64_t size = DocumentOf(fs).size();
    ASSERT_EQ(RunCommand(fs, {"export", kFolder, "-o", kBackup}, size).exitCode, cardtool::kExitClean);
    EXPECT_EQ(fs.FileBytes(kBackup)->size(), size);

    const std::string copy = "copy";
    ASSERT_TRUE(fs.MakeFolder(copy).ok());
    const Outcome imported = RunCommand(fs, {"import", kBackup, copy}, size);
    EXPECT_EQ(imported.exitCode, cardtool::kExitClean) << imported.err;
    EXPECT_TRUE(fs.FileBytes(core::CardFilePath(copy, core::CardFileKind::GeneralSchedule, 0)) ==
                fs.FileBytes(PathOf("SCH01.DAT")));

    const Outcome refused = RunCommand(fs, {"import", kBackup, copy}, size - 1);
    EXPECT_EQ(refused.exitCode, cardtool::kExitFailed);
    EXPECT_EQ(refused.err, "tavrel-card import: " + kBackup + ": 文档太大：导入最多读取 " +
                               std::to_string(size - 1) + " 字节的文档。\n");
}

// Three timers of 65535 names (120 MB on the card): shown, exported and compared a timer at a
// time.
TEST(CommandLimits, FullMusicListsAreShownExportedAndCompared) {
    MemoryFileSystem fs;
    // Three timers of 65535 names each: show, export and diff must work on them one timer at a
    // time.
    LayLargeProgram(fs, 3, 65535);
    const Outcome shown = RunCommand(fs, {"show", kFolder, "--program", "SCH01"});
    EXPECT_EQ(shown.exitCode, cardtool::kExitClean) << shown.err;
    // 1 header plus, for each of 3 timers, 1 line and 65535 names gives 196609 lines.
    EXPECT_EQ(std::count(shown.out.begin(), shown.out.end(), '\n'), 1 + 3 * (1 + 65535));
    EXPECT_TRUE(shown.out.starts_with("SCH01 第一组程序：3个定时\n"));
    // The names are numbered from 0, so the 65535th entry is the one numbered 65534.
    EXPECT_NE(shown.out.find("\n    音乐文件 65535：曲目65534.mp3\n"), std::string::npos);

    const Outcome exported = RunCommand(fs, {"export", kFolder, "-o", kBackup});
    EXPECT_EQ(exported.exitCode, cardtool::kExitClean) << exported.err;
    const std::string document = DocumentOf(fs);
    EXPECT_TRUE(fs.FileBytes(kBackup).value() == testbytes::Bytes(document.begin(), document.end()));

    const std::string other = "other";
    ASSERT_TRUE(fs.MakeFolder(other).ok());
    // The copy in "other" keeps the original SCH01 while the card's copy is patched.
    fs.SetFile(core::CardFilePath(other, core::CardFileKind::GeneralSchedule, 0),
               fs.FileBytes(PathOf("SCH01.DAT")).value());
    // The byte set here makes the first timer start at 09:30:00.
    Patch(fs, "SCH01.DAT", kFirstRecord + 4, {9});  // the first timer starts at 09:30:00
    const Outcome compared = RunCommand(fs, {"diff", other, kFolder});
    EXPECT_EQ(compared.exitCode, cardtool::kExitFindings) << compared.err;
    EXPECT_NE(compared.out.find(
                  "SCH01 第一组程序 节目序号 1 第一个：开始时间 08:30:00 第二个：开始时间 09:30:00\n"),
              std::string::npos)
        << compared.out.substr(0, 2000);
}

TEST(CommandLimits, DiffOfAFileOverTheLimitIsRefusedNamingItAndTheLimit) {
    MemoryFileSystem fs;
    LayLargeProgram(fs, 2, 500);
    // A limit of 1000 is smaller than the document of a 500-name program, so diff refuses on the
    // first file.
    const Outcome run = RunCommand(fs, {"diff", kFolder, kFolder}, 1000);
    EXPECT_EQ(run.exitCode, cardtool::kExitFailed);
    EXPECT_EQ(run.err, "tavrel-card diff: " + PathOf("SCH01.DAT") +
                           ": 文件太大，无法比较：它的文档将超过 1000 字节。\n");
}

// Memory that runs out in the middle of a command ends it with a message naming the file it was
// working on, never with an abort.
struct OutOfMemoryCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string file;
};

class CommandOutOfMemory : public ::testing::TestWithParam<OutOfMemoryCase> {};

TEST_P(CommandOutOfMemory, EndsNamingTheFile) {
    MemoryFileSystem memory;
    LayEveryMode(memory);
    // The backup is exported before any fault is set, so that import and generate have a document
    // to read.
    ASSERT_EQ(RunCommand(memory, {"export", kFolder, "-o", kBackup}).exitCode, cardtool::kExitClean);
    testsupport::FaultyFileSystem fs(memory);
    // The wrapper makes memory run out at the read that RunOutOfMemoryAtRead(1) picks.
    fs.RunOutOfMemoryAtRead(1);
    const Outcome run = RunCommand(fs, GetParam().arguments);
    EXPECT_EQ(run.exitCode, cardtool::kExitFailed);
    EXPECT_NE(run.err.find(GetParam().file + ": 内存不足，没有完成。\n"), std::string::npos) << run.err;
}

// Each case names the file the command was working on: show, diff, shift and generate name
// SCH01.DAT, export and check name the folder, and import names the document.
INSTANTIATE_TEST_SUITE_P(Commands, CommandOutOfMemory,
                         ::testing::Values(OutOfMemoryCase{"Show", {"show", kFolder}, PathOf("SCH01.DAT")},
                                           OutOfMemoryCase{"Export", {"export", kFolder}, kFolder},
                                           OutOfMemoryCase{
                                               "Diff", {"diff", kFolder, kFolder}, PathOf("SCH01.DAT")},
                                           OutOfMemoryCase{"Check", {"check", kFolder}, kFolder},
                                           OutOfMemoryCase{"Import", {"import", kBackup, kFolder}, kBackup},
                                           OutOfMemoryCase{
                                               "Shift", {"shift", kFolder, "SCH01", "--minutes", "5"}, PathOf("SCH01.DAT")},
                                           OutOfMemoryCase{"Generate",
                                                           {"generate", kFolder, "SCH01", "--timetable", kBackup,
                                                            "--rules", kBackup},
                                                           PathOf("SCH01.DAT")}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
