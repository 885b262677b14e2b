// show, export, import and diff run as a person or a script would: what they print, what they
// write and how they exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/fs/Path.h"
#include "tests/card/NamedCases.h"
#include "tests/core/Samples.h"
#include "tests/support/SpecialFiles.h"
#include "tests/tools/ToolRun.h"

namespace {

using namedcases::PrintTo;
using testbytes::Bytes;
using namespace toolrun;

// A general program with a music and a radio timer, a damaged special program, one date list.
void LayShownCard(CardFolder& card) {
    // SPSCH02 gets two bytes, which is shorter than a program file's header, so it reads as
    // damaged. SDATE01 holds the pairs 3-8 and 2-30. Show prints the second pair as a raw value,
    // since the calendar has no 02-30.
    card.Program("SCH01.DAT", {samples::WeekdayMusic().stored, samples::NoonRadio().stored})
        .File("SPSCH02.DAT", {0xAA, 0x55})
        .File("SDATE01.DAT", {3, 8, 2, 30});
}

// Show lists every program file in a fixed order, four SCH, six SPSCH and six SDATE, and names
// each missing one. It exits 3 because SPSCH02 could not be read, but it still prints every other
// file.
TEST(CardToolShow, SaysEachFileInTheWindowsWords) {
    CardFolder card;
    LayShownCard(card);
    const Outcome run = RunTool({"show", card.path()});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out,
              "SCH01 第一组程序：2个定时\n"
              "  节目序号 1：定时模式 音乐定时，开始时间 08:30:00，结束时间 09:00:00，星期 星期一 星期二 星期三 星期四 "
              "星期五，电源 电源1 保持电源，分区 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16，播放模式 随机播放，"
              "循环模式 全部一起，播放设置 内存\n"
              "    音乐文件 1：a.mp3\n"
              "    音乐文件 2：b.mp3\n"
              "  节目序号 2：定时模式 收音定时，开始时间 12:00:00，结束时间 12:30:00，星期 无，电源 无，分区 01 02，"
              "收音机频率 90.1MHz，播放模式 顺序播放，循环模式 全部一起\n"
              "SCH02 第二组程序：文件不存在。\n"
              "SCH03 第三组程序：文件不存在。\n"
              "SCH04 第四组程序：文件不存在。\n"
              "SPSCH01 第一组程序：文件不存在。\n"
              "SPSCH02 第二组程序：无法读取：程序文件比文件头还短，文件已损坏。\n"
              "SPSCH03 第三组程序：文件不存在。\n"
              "SPSCH04 第四组程序：文件不存在。\n"
              "SPSCH05 第五组程序：文件不存在。\n"
              "SPSCH06 第六组程序：文件不存在。\n"
              "SDATE01 第一组程序：2个日期 03-08 原始值 [2,30]\n"
              "SDATE02 第二组程序：文件不存在。\n"
              "SDATE03 第三组程序：文件不存在。\n"
              "SDATE04 第四组程序：文件不存在。\n"
              "SDATE05 第五组程序：文件不存在。\n"
              "SDATE06 第六组程序：文件不存在。\n");
}

// --program takes the name without its .DAT ending and narrows the listing to that one file.
TEST(CardToolShow, OneProgram) {
    CardFolder card;
    LayShownCard(card);
    const Outcome run = RunTool({"show", card.path(), "--program", "SDATE01"});
    EXPECT_EQ(run.out, "SDATE01 第一组程序：2个日期 03-08 原始值 [2,30]\n");
}

// The document export prints on stdout must equal, byte for byte, the file it writes with -o. With
// -o nothing is printed.
TEST(CardToolExport, DocumentOnStdoutOrIntoAFile) {
    CardFolder card;
    card.Program("SCH01.DAT", {samples::NoonRadio().stored});
    const Outcome out = RunTool({"export", card.path()});
    EXPECT_EQ(out.exitCode, 0);
    const auto document = nlohmann::json::parse(out.out);
    EXPECT_EQ(document["programs"]["SCH01"]["timers"][0]["channel"], "90.1MHz");

    testsupport::TempFolder scratch;
    const Outcome file = RunTool({"export", card.path(), "-o", scratch / "card.json"});
    EXPECT_EQ(file.exitCode, 0);
    EXPECT_EQ(file.out, "");
    // ReadFileBytes gives an optional, so value() makes the test stop here if the file was never
    // written.
    const auto written = testsupport::ReadFileBytes(scratch / "card.json").value();
    EXPECT_EQ(std::string(written.begin(), written.end()), out.out);
}

// SCH04.DAT is made a folder, so it exists but cannot be read. Export still writes the whole
// document and exits 3. Each unreadable program gets an "unreadable" entry, and the too-short
// SPSCH02 is marked "damaged".
TEST(CardToolExport, UnreadableFileIsNamedAndTheDocumentStillWritten) {
    CardFolder card;
    LayShownCard(card);
    card.Folder("SCH04.DAT");
    const Outcome run = RunTool({"export", card.path()});
    EXPECT_EQ(run.exitCode, 3);
    const auto document = nlohmann::json::parse(run.out);
    EXPECT_EQ(document["programs"]["SPSCH02"]["unreadable"], "damaged");
    EXPECT_TRUE(document["programs"]["SCH04"].contains("unreadable"));
}

// A card exported, then imported into another folder.
struct ExportedCard {
    // The card shown above, the scratch folder, and the path of the document exported from that
    // card into it.
    CardFolder card;
    testsupport::TempFolder scratch;
    std::string document;

    // The export runs here, so every test using this starts from a document already written to
    // scratch/card.json.
    ExportedCard() {
        LayShownCard(card);
        document = scratch / "card.json";
        RunTool({"export", card.path(), "-o", document});
    }
};

// Import writes the readable programs and reports one line per file. SPSCH02 is unreadable in the
// document, so the target keeps its own SPSCH02. A second import finds SCH01 identical and skips
// writing it. Diff still exits 1, because the kept SPSCH02 differs from the document's unreadable
// entry.
TEST(CardToolImport, WritesTheReadableFilesAndReportsEach) {
    ExportedCard exported;
    CardFolder target;
    target.Program("SPSCH02.DAT", {samples::NoonRadio().stored});
    // The bytes of the target's SPSCH02 before import, compared afterwards to show import left
    // them alone.
    const auto kept = testsupport::ReadFileBytes(target / "SPSCH02.DAT");
    const Outcome run = RunTool({"import", exported.document, target.path()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("SCH01.DAT：已写入。\n"), std::string::npos);
    EXPECT_NE(run.out.find("SPSCH02.DAT：文档中为无法读取，卡上的文件保持原样。\n"), std::string::npos);
    EXPECT_EQ(testsupport::ReadFileBytes(target / "SCH01.DAT"),
              testsupport::ReadFileBytes(exported.card / "SCH01.DAT"));
    EXPECT_EQ(testsupport::ReadFileBytes(target / "SPSCH02.DAT"), kept);

    const Outcome again = RunTool({"import", exported.document, target.path()});
    EXPECT_NE(again.out.find("SCH01.DAT：内容相同，未写。\n"), std::string::npos);
    EXPECT_EQ(RunTool({"diff", exported.document, target.path()}).exitCode, 1);  // SPSCH02 kept
}

// One held file on the target stops the whole import, including files that come before it. It
// exits 3 with nothing on stdout and a sharing-violation message on stderr, and the folder's
// contents stay unchanged.
TEST(CardToolImport, BusyFileStopsEveryWrite) {
    ExportedCard exported;
    CardFolder target;
    target.Program("SCH01.DAT", {samples::PowerAt(3).stored}).File("SDATE01.DAT", {1, 1});
    // A snapshot of every file in the target, to compare with what is there after the refused
    // import.
    const auto before = target.Contents();
    Outcome run;
    {
        // Let go before looking: on Windows the hold keeps the test out of the file too.
        const HeldFile held(target / "SDATE01.DAT");
        ASSERT_TRUE(held.held());
        run = RunTool({"import", exported.document, target.path()});
    }

    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("时发生共享违例。"), std::string::npos) << run.err;
    EXPECT_EQ(target.Contents(), before);
}

// A held date list does not stop export. The list is marked "busy" under "dates", not under
// "programs", and the exit is 3.
TEST(CardToolExport, BusyFileIsNamedAsBusy) {
    CardFolder card;
    LayShownCard(card);
    const HeldFile held(card / "SDATE01.DAT");
    ASSERT_TRUE(held.held());
    const Outcome run = RunTool({"export", card.path()});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(nlohmann::json::parse(run.out)["dates"]["SDATE01"]["unreadable"], "busy");
}

// --dry-run reports each file as one it would write but leaves the empty target empty, and still
// exits 0.
TEST(CardToolImport, DryRunWritesNothing) {
    ExportedCard exported;
    CardFolder target;
    const Outcome run = RunTool({"import", "--dry-run", exported.document, target.path()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("SCH01.DAT：将写入（未写）。\n"), std::string::npos);
    EXPECT_TRUE(target.Contents().empty());
}

TEST(CardToolImport, BadDocumentNamesThePlaceInWordsAndWhatIsExpected) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"format":"tavrel-card","version":1,"programs":{"SCH01":{"timers":[{"mode":"power","start":"25:61:00"}]}}})",
         "SCH01 节目序号 1 开始时间: 时间应写成 HH:MM:SS，在 00:00:00 到 23:59:59 之间。"},
        {R"({"format":"tavrel-card","version":1,"programs":{"SCH01":{"timers":[]},"SCH01":{"timers":[]}}})",
         "SCH01: 同一个对象中同一个字段出现了不止一次。"},
        {"{\"format\":\"tavrel-card\",\"version\":1,\n\"programs\":{\"SCH01\":{\"timers\":[{\"mode\":\"power\",\"start\":1e400}]}}}",
         "SCH01 节目序号 1 开始时间: 第 2 行第 56 列: 值超出了范围。"},
    };
    // Each case gets a fresh card and scratch folder, so one refusal cannot hide a change made by
    // another.
    for (const auto& [text, complaint] : cases) {
        CardFolder card;
        card.Program("SCH01.DAT", {samples::WeekdayMusic().stored});
        const auto before = card.Contents();
        testsupport::TempFolder scratch;
        testsupport::WriteFileBytes(scratch / "bad.json", Bytes(text.begin(), text.end()));
        const Outcome run = RunTool({"import", scratch / "bad.json", card.path()});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "tavrel-card import: " + complaint + "\n");
        EXPECT_EQ(card.Contents(), before);
    }
}

TEST(CardToolImport, TextThatIsNotJsonIsNamedByItsFile) {
    CardFolder card;
    testsupport::TempFolder scratch;
    testsupport::WriteFileBytes(scratch / "card.json", {'{', '"'});
    const Outcome run = RunTool({"import", scratch / "card.json", card.path()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err,
              "tavrel-card import: " + (scratch / "card.json") + ": 第 1 行第 3 列: 不是有效的JSON。\n");
    EXPECT_TRUE(card.Contents().empty());
}

#ifndef _WIN32
// A pipe given as the document to import or as the file to export into is refused at once by
// its name, and stays a pipe.
TEST(CardToolFiles, PipeIsNeitherReadNorWritten) {
    CardFolder card;
    LayShownCard(card);
    const auto before = card.Contents();
    testsupport::TempFolder scratch;
    const std::string pipe = scratch / "card.json";
    ASSERT_TRUE(testsupport::MakePipe(pipe));
    const std::string refused = pipe + " 不是一个普通文件，无法读写。\n";

    // The optional comes back empty when the run got stuck waiting on the pipe, and the ASSERT
    // reports that.
    const auto imported = testsupport::WithoutWaitingOn(pipe, [&] { return RunTool({"import", pipe, card.path()}); });
    ASSERT_TRUE(imported) << "import waits on the pipe";
    EXPECT_EQ(imported->exitCode, 2);
    EXPECT_EQ(imported->err, "tavrel-card import: " + refused);
    EXPECT_EQ(card.Contents(), before);

    const auto exported =
        testsupport::WithoutWaitingOn(pipe, [&] { return RunTool({"export", card.path(), "-o", pipe}); });
    ASSERT_TRUE(exported) << "export waits on the pipe";
    // Export refuses the pipe with exit 3, while import refuses it with exit 2.
    EXPECT_EQ(exported->exitCode, 3);
    EXPECT_EQ(exported->err, "tavrel-card export: " + refused);
    // symlink_status looks at the entry itself, so this checks that the pipe was not replaced by a
    // regular file.
    EXPECT_EQ(std::filesystem::symlink_status(pipe).type(), std::filesystem::file_type::fifo);
    // No temporary or partial file is left beside the pipe.
    EXPECT_EQ(scratch.Entries(), std::vector<std::string>{"card.json"});
}
#endif

// A document that cannot be read says why, by the file layer's own words, and changes nothing.
TEST(CardToolImport, UnreadableDocumentSaysWhy) {
    struct Case {
        const char* name;
        bool held;
        // The length of 65 shifted left by 20 is 68157440 bytes, 1 MiB over the 67108864-byte
        // limit named in the third case's message.
        std::uint64_t length;  // 0: no file at all
        const char* text;      // %1 stands for the document's path
    };
    const Case cases[] = {
        {"missing", false, 0, "没有找到 %1。"},
        {"held by another program", true, 2, "在存取 %1 时发生共享违例。"},
        {"larger than import reads", false, std::uint64_t{65} << 20, "%1: 文档太大：导入最多读取 67108864 字节的文档。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardFolder card;
        testsupport::TempFolder scratch;
        const std::string document = scratch / "card.json";
        // A length of 0 means no file is made. Otherwise a two-byte "{}" is stretched to the given
        // length.
        if (c.length > 0) {
            testsupport::WriteFileBytes(document, {'{', '}'});
            ASSERT_TRUE(testsupport::StretchFile(document, c.length));
        }
        std::optional<HeldFile> held;
        // The optional lets only one case hold the file, and the hold ends when the loop iteration
        // ends.
        if (c.held) held.emplace(document);
        const Outcome run = RunTool({"import", document, card.path()});
        EXPECT_EQ(run.exitCode, 2);
        std::string said = c.text;
        // The message text is filled in with the document's real path at the place of %1.
        said.replace(said.find("%1"), 2, document);
        EXPECT_EQ(run.err, "tavrel-card import: " + said + "\n");
        EXPECT_TRUE(card.Contents().empty());
    }
}

// diff of two folders: they differ, and it says so in these lines.
void ExpectDifferences(const CardFolder& a, const CardFolder& b, const std::string& lines) {
    // Diff compares two folders directly. Exit 1 means they differ, and the printed lines must
    // match exactly.
    const Outcome run = RunTool({"diff", a.path(), b.path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, lines);
}

// A matched timer with one changed music name gives one line with both names. A timer present only
// in a is printed whole. The date 12-25, present only in b, is one line.
TEST(CardToolDiff, ProgramByProgramAndTimerByTimer) {
    CardFolder a, b;
    a.Program("SCH01.DAT", {samples::WeekdayMusic().stored, samples::NoonRadio().stored}).File("SDATE01.DAT", {3, 8});
    b.Program("SCH01.DAT", {samples::WeekdayMusic({u"a.mp3", u"c.mp3"}).stored}).File("SDATE01.DAT", {3, 8, 12, 25});
    ExpectDifferences(a, b,
                      "SCH01 第一组程序 节目序号 1 音乐文件 2 第一个：b.mp3 第二个：c.mp3\n"
                      "SCH01 第一组程序 只在第一个中：节目序号 2：定时模式 收音定时，开始时间 12:00:00，结束时间 12:30:00，星期 无，"
                      "电源 无，分区 01 02，收音机频率 90.1MHz，播放模式 顺序播放，循环模式 全部一起\n"
                      "SDATE01 第一组程序 只在第二个中：12-25\n");
}

// Timers are matched by content: a timer deleted from the middle is said once, whole; a timer
// moved is one line, an edited field one line.
TEST(CardToolDiff, MatchesTimersByContent) {
    std::vector<Bytes> day;
    // 22 power timers, one for each hour from 0 to 21. PowerAt(5) runs 05:00:00 to 05:05:00, as
    // the expected line shows.
    for (std::uint8_t hour = 0; hour < 22; ++hour) day.push_back(samples::PowerAt(hour).stored);
    auto deleted = day;
    // Removing index 5 drops timer 6, which starts at 05:00. Diff names it once even though every
    // later timer shifts up one place.
    deleted.erase(deleted.begin() + 5);
    auto moved = day;
    // Rotating [1,7) moves index 1 to index 6, so timer 2 becomes timer 7 and timers 3 to 7 each
    // move up one. Diff reports only the single move.
    std::rotate(moved.begin() + 1, moved.begin() + 2, moved.begin() + 7);  // timer 2 to place 7
    auto edited = day;
    // This byte of timer 10's record changes its end from 09:05:00 to 09:20:00, as the expected
    // line shows.
    edited[9][8] = 20;  // timer 10 ends at 09:20:00
    CardFolder a, b;
    a.Program("SCH01.DAT", day).Program("SCH02.DAT", day).Program("SCH03.DAT", day);
    b.Program("SCH01.DAT", deleted).Program("SCH02.DAT", moved).Program("SCH03.DAT", edited);
    ExpectDifferences(a, b,
                      "SCH01 第一组程序 只在第一个中：节目序号 6：定时模式 电源定时，开始时间 05:00:00，结束时间 05:05:00，"
                      "星期 星期日 星期六，电源 电源2 外扩电源，分区 16，播放模式 顺序播放，循环模式 全部一起\n"
                      "SCH02 第二组程序 节目序号 2 移到 节目序号 7\n"
                      "SCH03 第三组程序 节目序号 10 第一个：结束时间 09:05:00 第二个：结束时间 09:20:00\n");
}

// Diff accepts a folder on one side and a document on the other. The damaged SPSCH02 is unreadable
// on both sides, so they still compare equal.
TEST(CardToolDiff, FolderAgainstItsOwnExportIsEqual) {
    ExportedCard exported;
    const Outcome run = RunTool({"diff", exported.card.path(), exported.document});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "");
}

// Names that a command line can mangle on its way to the program: each path must arrive as one
// argument, byte for byte, and name the same file for the tool as for the test.
struct PathCase {
    // The test name, the card folder's name, and whether the folder path is given with a separator
    // added to its end.
    const char* name;
    std::string folder;
    bool trailingSeparator;  // a closing backslash that must not escape the closing quote
};

// The names hold a blank, an apostrophe, Chinese characters, and a blank with a separator at the
// end.
const PathCase kPathCases[] = {
    {"Blank", "my card", false},
    {"Quote", "Tom's card", false},
    {"Chinese", "存储卡 一", false},
    {"BlankAndTrailingSeparator", "my card", true},
};

class CardToolPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(CardToolPaths, ReachTheToolWhole) {
    const PathCase& c = GetParam();
    // The card is made in a folder with the odd name, so every command below must reach that exact
    // folder.
    CardFolder card(c.folder);
    card.Program("SPSCH02.DAT", {samples::NoonRadio().stored});
    // The separator is added only in the trailing case, where it comes right before the closing
    // quote of a quoted argument.
    const std::string folder =
        card.path() + (c.trailingSeparator ? std::string(1, core::kPathSeparator) : "");
    testsupport::TempFolder scratch;
    // The document's file name carries the odd name too, so export's -o and diff's second argument
    // are put to the same test.
    const std::string document = scratch / (c.folder + ".json");

    // Check must find SPSCH02.DAT, which shows the folder it opened is the one laid here.
    const Outcome check = RunTool({"check", folder});
    EXPECT_EQ(check.exitCode, 0) << check.err;
    EXPECT_NE(check.out.find("SPSCH02.DAT"), std::string::npos) << check.out;
    EXPECT_EQ(RunTool({"export", folder, "-o", document}).exitCode, 0);
    const Outcome diff = RunTool({"diff", folder, document});
    EXPECT_EQ(diff.exitCode, 0) << diff.out << diff.err;
}

// Each instance takes its name from kCaseName.
INSTANTIATE_TEST_SUITE_P(Names, CardToolPaths, ::testing::ValuesIn(kPathCases), namedcases::kCaseName);

}  // namespace
