// plan check, days and write run in-process on the reference school: what each says, the card
// written passing its own check, a dry run and a mistaken plan writing nothing; plan from-card
// giving back a plan that writes the same card, and a card it cannot say refused in words.
#include <gtest/gtest.h>

#include "core/fs/Path.h"
#include "tests/cardjson/CardFixtures.h"
#include "tests/plan/PlanFixture.h"
#include "tests/tools/CommandRun.h"

namespace {

using namespace commandrun;
using cardfixtures::PathOf;
using testsupport::Bytes;
using testsupport::MemoryFileSystem;

// The school's plan beside its card, whose folder holds the music.
void Lay(MemoryFileSystem& fs, std::string_view plan = plantest::SchoolText()) {
    // Ten bytes of 1 stand in for each music file, because the tests only look at which music
    // files exist.
    fs.SetFile("plan.json", Bytes(plan.begin(), plan.end()));
    for (const char* music : {"预备铃.mp3", "上课铃.mp3", "下课铃.mp3", "考试铃.mp3"}) fs.SetFile(PathOf(music), Bytes(10, 1));
}

// A plain substring search, so a line can sit anywhere in the output.
bool Says(const std::string& text, const std::string& line) { return text.find(line) != std::string::npos; }

TEST(PlanCommand, CheckNamesTheYearTheKindsOfDayAndTheFilesUsed) {
    MemoryFileSystem fs;
    Lay(fs);
    InProcessTool tool(fs);
    const Outcome run = tool.Run({"plan", "check", "plan.json"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("第一实验小学 2026 年作息\n按 2026 年编译")) << run.out;
    EXPECT_TRUE(Says(run.out, "  期末考试（考试）：7 天，SPSCH04.DAT\n")) << run.out;
    EXPECT_TRUE(Says(run.out, "  放假（不响铃）：33 天，SPSCH01.DAT\n")) << run.out;
    EXPECT_TRUE(Says(run.out, "  调休上班（冬季）：4 天，SPSCH02.DAT\n")) << run.out;
    EXPECT_TRUE(Says(run.out, "  平常（周六）：")) << run.out;
    // The files the plan uses and the files it leaves alone are listed apart; together they come
    // to 16.
    EXPECT_TRUE(Says(run.out, "方案使用的文件：SCH01.DAT、SPSCH01.DAT、SPSCH02.DAT、SPSCH03.DAT、SPSCH04.DAT、"
                              "SDATE01.DAT、SDATE02.DAT、SDATE03.DAT、SDATE04.DAT\n"))
        << run.out;
    EXPECT_TRUE(Says(run.out, "不动的文件：SCH02.DAT、SCH03.DAT、SCH04.DAT、SPSCH05.DAT、SPSCH06.DAT、SDATE05.DAT、"
                              "SDATE06.DAT\n"))
        << run.out;
}

TEST(PlanCommand, DaysSaysWhatRingsOnEachDayOfAMonth) {
    MemoryFileSystem fs;
    Lay(fs);
    InProcessTool tool(fs);
    // Only October is shown: no day of another month, such as 09-30, appears, and month 13 is
    // refused with exit code 2.
    const Outcome run = tool.Run({"plan", "days", "plan.json", "--month", "10"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Says(run.out, "\n10-01 星期四：放假（不响铃）\n")) << run.out;
    EXPECT_TRUE(Says(run.out, "\n10-08 星期四：冬季（冬季）\n")) << run.out;
    EXPECT_TRUE(Says(run.out, "\n10-10 星期六：调休上班（冬季）\n")) << run.out;
    EXPECT_TRUE(Says(run.out, "\n10-11 星期日：冬季（不响铃）\n")) << run.out;
    EXPECT_FALSE(Says(run.out, "09-30")) << run.out;
    EXPECT_EQ(tool.Run({"plan", "days", "plan.json", "--month", "13"}).exitCode, 2);
}

TEST(PlanCommand, WriteThenCheckGivesNoErrorOrWarningAndTheHistoryNamesThePlan) {
    MemoryFileSystem fs;
    Lay(fs);
    InProcessTool tool(fs);
    // The dry run comes first, so SCH01.DAT not existing afterwards shows that it wrote nothing.
    const Outcome dry = RunOnCard(tool, {"plan", "write", "plan.json", "F", "--dry-run"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_TRUE(Says(dry.out, "SCH01.DAT：将写入（未写）。\n")) << dry.out;
    EXPECT_FALSE(fs.FileBytes(PathOf("SCH01.DAT")));

    const Outcome run = RunOnCard(tool, {"plan", "write", "plan.json", "F"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Says(run.out, "不动的文件：SCH02.DAT、SCH03.DAT、SCH04.DAT、SPSCH05.DAT、SPSCH06.DAT、SDATE05.DAT、"
                              "SDATE06.DAT\n"))
        << run.out;
    EXPECT_TRUE(run.out.ends_with("SDATE04.DAT：已写入。\n")) << run.out;
    // Both runs say the same up to the first per-file line; only those lines differ, "将写入（未写）" in
    // the dry run against "已写入" in the real one.
    EXPECT_EQ(run.out, dry.out.substr(0, dry.out.find("SCH01.DAT：将写入")) +
                           run.out.substr(run.out.find("SCH01.DAT：已写入")));

    const Outcome check = RunOnCard(tool, {"check", "F"});
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    EXPECT_FALSE(Says(check.out, "错误")) << check.out;
    EXPECT_FALSE(Says(check.out, "警告")) << check.out;
    // The second run is only there to show the history in the message when the check fails.
    EXPECT_TRUE(Says(RunOnCard(tool, {"history", "F"}).out, "写入作息方案")) << RunOnCard(tool, {"history", "F"}).out;

    // Writing the same plan again finds every file unchanged and writes none of them.
    const Outcome again = RunOnCard(tool, {"plan", "write", "plan.json", "F"});
    EXPECT_TRUE(again.out.ends_with("SDATE04.DAT：内容相同，未写。\n")) << again.out;
}

TEST(PlanCommand, WriteOntoACardWithoutTheMusicSaysWhichMusicToCopy) {
    MemoryFileSystem fs;
    const std::string_view plan = plantest::SchoolText();
    fs.SetFile("plan.json", Bytes(plan.begin(), plan.end()));
    // Only one of the four music files is on the card; the other three are named after the last
    // file written, in the order Lay lays them, and the exit code stays 0.
    fs.SetFile(PathOf("上课铃.mp3"), Bytes(10, 1));
    InProcessTool tool(fs);
    const Outcome run = RunOnCard(tool, {"plan", "write", "plan.json", "F"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.out.ends_with("SDATE04.DAT：已写入。\n卡的文件夹里还没有这些音乐文件，复制到卡上之前它们不会响："
                                  "预备铃.mp3、下课铃.mp3、考试铃.mp3\n"))
        << run.out;
}

TEST(PlanCommand, AMistakenPlanIsNamedByItsPlaceAndNothingIsWritten) {
    std::string text(plantest::SchoolText());
    // The first "07:55" is replaced, with its quotes, 7 characters in all; the message shows it is
    // the end of the first period of 夏季, which now ends before it starts.
    text.replace(text.find("\"07:55\""), 7, "\"07:05\"");
    MemoryFileSystem fs;
    Lay(fs, text);
    // Each refusal exits with 2 and names the mistake by its JSON pointer inside plan.json; a plan
    // file that does not exist is named by its file name.
    ExpectRefusal(fs, {"plan", "write", "plan.json", "F"}, 2,
                  "plan.json: /timetables/夏季/periods/0/end：结束时间早于开始时间。");
    ExpectRefusal(fs, {"plan", "check", "plan.json"}, 2, "/timetables/夏季/periods/0/end");
    ExpectRefusal(fs, {"plan", "check", "nowhere.json"}, 2, "nowhere.json");
}

TEST(PlanCommand, FromCardGivesAPlanThatWritesTheSameCardAgain) {
    MemoryFileSystem fs;
    Lay(fs);
    InProcessTool tool(fs);
    ASSERT_EQ(RunOnCard(tool, {"plan", "write", "plan.json", "F"}).exitCode, 0);
    // The card just written is read back into a plan for 2026; nothing goes to stderr, and the
    // output opens with the plan format's header.
    const Outcome made = RunOnCard(tool, {"plan", "from-card", "F", "--year", "2026"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(made.err, "");
    EXPECT_TRUE(made.out.starts_with("{\n  \"format\": \"tavrel-plan\",\n  \"version\": 1,\n  \"year\": 2026,\n"))
        << made.out;
    fs.SetFile("again.json", Bytes(made.out.begin(), made.out.end()));
    const Outcome again = RunOnCard(tool, {"plan", "write", "again.json", "F"});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    // Writing the card's own plan back changes no file at all.
    EXPECT_FALSE(Says(again.out, "已写入")) << again.out;
    EXPECT_TRUE(again.out.ends_with("SDATE04.DAT：内容相同，未写。\n")) << again.out;
}

TEST(PlanCommand, FromCardSaysWhyACardCannotBeAPlan) {
    MemoryFileSystem fs;
    fs.SetFile(PathOf("上课铃.mp3"), Bytes(10, 1));
    // A card holding only music has no SCH01.DAT, and --general names only SCH01 to SCH04, so
    // SPSCH01 is refused as well.
    ExpectRefusal(fs, {"plan", "from-card", "F"}, 2, "卡上没有 SCH01.DAT，没有可以写成方案的作息。");
    ExpectRefusal(fs, {"plan", "from-card", "F", "--general", "SPSCH01"}, 2, "应是 SCH01、SCH02、SCH03 或 SCH04。");
    fs.SetFile(PathOf("SCH02.DAT"), Bytes{0xAA, 0x55, 0});
    // The lower-case "sch02" is taken as SCH02.DAT, and the refusal is about that file's bytes,
    // not about its name.
    ExpectRefusal(fs, {"plan", "from-card", "F", "--general", "sch02"}, 2, "SCH02.DAT 不能写成方案：");
}

}  // namespace
