// shift and generate run as a person or a script would, on a card folder on disk with the history
// in a folder of the test's own: a dry run, a run that is kept and undone, the bells of a
// timetable, and a timetable with bad rows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/core/Samples.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/tools/ToolRun.h"

namespace {

using testbytes::Bytes;
using namespace toolrun;

void WriteText(const std::string& path, const std::string& text) {
    testsupport::WriteFileBytes(path, Bytes(text.begin(), text.end()));
}

TEST(CardToolShift, DryRunThenARunThatIsKeptAndUndone) {
    testsupport::TempFolder root;
    testsupport::ScopedEnvironment history("TAVREL_HISTORY", root.path());
    CardFolder card;
    card.Program("SCH01.DAT", {samples::WeekdayMusic().stored, samples::NoonRadio().stored});
    const auto original = testsupport::ReadFileBytes(card / "SCH01.DAT");
    const std::string change =
        "SCH01 第一组程序 节目序号 1 写入前：开始时间 08:30:00 写入后：开始时间 08:15:00\n"
        "SCH01 第一组程序 节目序号 1 写入前：结束时间 09:00:00 写入后：结束时间 08:45:00\n"
        // The card's check of the program as it would be: its warning stays.
        "SCH01.DAT 定时 2: 警告 no-weekday: 定时没有选择星期，永远不会执行。\n";

    const Outcome dry =
        RunTool({"shift", card.path(), "sch01.dat", "--minutes", "-15", "--to", "08:30", "--dry-run"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_EQ(dry.out, change + "试运行：以上是将要做的修改，什么都没有写。\n");
    EXPECT_EQ(testsupport::ReadFileBytes(card / "SCH01.DAT"), original);

    const Outcome run = RunTool({"shift", card.path(), "SCH01", "--minutes", "-15", "--to", "08:30"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, change + "SCH01.DAT：已写入。\n");
    EXPECT_NE(
        RunTool({"show", card.path(), "--program", "SCH01"}).out.find("开始时间 08:15:00，结束时间 08:45:00"),
        std::string::npos);

    const auto entries = nlohmann::json::parse(RunTool({"history", card.path(), "--json"}).out);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["command"], "bulk-edit");
    EXPECT_EQ(entries[0]["file"], "SCH01.DAT");
    const std::string id = std::to_string(entries[0]["id"].get<int>());
    // In English the file and what is said of it are joined as English joins them.
    const Outcome restored = RunTool({"restore", card.path(), id, "--lang", "en"});
    EXPECT_EQ(restored.exitCode, 0) << restored.err;
    EXPECT_EQ(restored.out, "SCH01.DAT: restored\n");
    EXPECT_EQ(testsupport::ReadFileBytes(card / "SCH01.DAT"), original);
}

TEST(CardToolGenerate, WritesTheBellsOfATimetableAndRefusesBadRows) {
    testsupport::TempFolder root, scratch;
    testsupport::ScopedEnvironment history("TAVREL_HISTORY", root.path());
    CardFolder card;
    WriteText(scratch / "rules.json",
              R"({"start": {"music": ["上课.mp3"]}, "end": {"music": ["下课.mp3"]}})");
    WriteText(scratch / "good.csv", "第一节\t08:00\t08:45\r\n第二节\t08:55\t09:40\r\n");
    WriteText(scratch / "bad.csv", "第一节,08:00,08:45\n第二节,08:55\n第三节,10:00,09:00\n");

    const Outcome bad = RunTool({"generate", card.path(), "SPSCH01", "--timetable", scratch / "bad.csv",
                                 "--rules", scratch / "rules.json"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.out, "");
    const std::string where = "tavrel-card generate: " + (scratch / "bad.csv") + ": 第 ";
    EXPECT_NE(bad.err.find(where + "2 行"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find(where + "3 行"), std::string::npos) << bad.err;
    EXPECT_TRUE(card.Contents().empty());

    const Outcome good = RunTool({"generate", card.path(), "SPSCH01", "--timetable", scratch / "good.csv",
                                  "--rules", scratch / "rules.json"});
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_TRUE(good.out.ends_with("SPSCH01.DAT：已写入。\n")) << good.out;
    const Outcome shown = RunTool({"show", card.path(), "--program", "SPSCH01"});
    EXPECT_TRUE(shown.out.starts_with("SPSCH01 第一组程序：4个定时\n")) << shown.out;
    EXPECT_NE(shown.out.find("开始时间 09:40:00，结束时间 09:40:20"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("音乐文件 1：下课.mp3"), std::string::npos) << shown.out;
}

}  // namespace
