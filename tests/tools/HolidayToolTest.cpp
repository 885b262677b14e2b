// holidays run as a person or a script would, on a card folder on disk: the preview of a dry run,
// and the card left as it was.
#include <gtest/gtest.h>

#include "tests/support/ScopedEnvironment.h"
#include "tests/tools/ToolRun.h"

namespace {

using namespace toolrun;

TEST(CardToolHolidays, DryRunPrintsThePreviewAndWritesNothing) {
    testsupport::TempFolder root;
    testsupport::ScopedEnvironment history("TAVREL_HISTORY", root.path());
    CardFolder card;
    card.File("SDATE01.DAT", {1, 1, 10, 8});
    const auto before = card.Contents();

    const Outcome run = RunTool({"holidays", card.path(), "--calendar", "builtin", "--year", "2026", "--off",
                                 "1", "--work", "2", "--replace", "--dry-run"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(
        run.out.starts_with("SDATE01.DAT（第一组程序，放假）：新增 32 天，删除 1 天，保留 1 天\n"
                            "+ 01-02 元旦\n"))
        << run.out;
    EXPECT_NE(
        run.out.find(
            "\n- 10-08\n  01-01 元旦\nSDATE02.DAT（第二组程序，调休上班）：新增 6 天，删除 0 天，保留 0 天\n"
            "+ 01-04 元旦\n"),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("SDATE01.DAT 将有日期，但对应的特殊程序没有定时。\n"), std::string::npos)
        << run.out;
    EXPECT_TRUE(run.out.ends_with("\n试运行：以上是将要做的修改，什么都没有写。\n")) << run.out;
    EXPECT_EQ(card.Contents(), before);
    EXPECT_EQ(RunTool({"history", card.path(), "--json"}).out, "[]\n");
}

}  // namespace
