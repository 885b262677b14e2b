// The timetable dialog: loading a file, listing every error with its line, generating nothing
// while there is any.
#include <gtest/gtest.h>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ScriptedDialogs.h"
#include "core/editing/Timetable.h"
#include "core/fs/FileSystem.h"
#include "pages/bulk/BulkIds.h"
#include "pages/bulk/BulkTexts.h"
#include "pages/bulk/TimetableDialog.h"
#include "support/TempFolder.h"
#include "tests/support/ui/QtPrinters.h"

namespace bulktest {
namespace {

class TimetableDialogTest : public ::testing::Test {
protected:
    testing_support::ScriptedDialogs dialogs;
    pages::TimetableDialog dialog{dialogs, core::SystemFileSystem(), core::CardFileKind::GeneralSchedule};
    testsupport::TempFolder folder;
};

TEST_F(TimetableDialogTest, ListsEveryBadLineAndStaysOpen) {
    dialog.SetTimetableText(QStringLiteral("名称, 开始, 结束\n第一节, 08:00, 07:45\n\n第二节, 09:00, 09:45, 多余\n"));
    dialog.Generate();
    EXPECT_EQ(dialog.Errors(), (QStringList{pages::TimetableErrorMessage({2, core::TimetableProblem::EndBeforeStart}),
                                            pages::TimetableErrorMessage({4, core::TimetableProblem::TooManyFields})}));
    EXPECT_FALSE(dialog.Result());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(TimetableDialogTest, GivesTheBellsOfItsRules) {
    core::BellRules rules;
    rules.start.enabled = true;
    rules.start.music = {u"start.mp3"};
    rules.start.zones = 0x3;
    rules.end.enabled = true;
    rules.end.seconds = 15;
    rules.end.power = core::kPower1;
    dialog.SetRules(rules);
    EXPECT_EQ(dialog.Rules(), rules);
    dialog.SetTimetableText(QStringLiteral("第一节\t08:00\t08:45\r\n第二节\t08:55\t09:40\r\n"));
    dialog.SetReplace(false);
    dialog.Generate();
    ASSERT_TRUE(dialog.Result());
    EXPECT_EQ(dialog.Result()->rows,
              core::GenerateBells(core::ParseTimetable("第一节\t08:00\t08:45\n第二节\t08:55\t09:40\n").periods, rules,
                                  core::CardFileKind::GeneralSchedule)
                  .rows);
    EXPECT_FALSE(dialog.Result()->replace);
    EXPECT_TRUE(dialog.Errors().isEmpty());
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST_F(TimetableDialogTest, LoadsAFileChosenAndRefusesBytesThatAreNoText) {
    const std::string good = folder / "timetable.csv";
    testsupport::WriteFileBytes(good, Bytes("\xEF\xBB\xBF第一节,08:00,08:45\r\n"));
    dialogs.AnswerOpenFile(QString::fromStdString(good));
    QPushButton* load = nullptr;
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        if (button->property("controlId").toInt() == pages::bulk_ids::kTimetableLoad) load = button;
    }
    ASSERT_NE(load, nullptr);
    QTest::mouseClick(load, Qt::LeftButton);
    dialog.Generate();
    ASSERT_TRUE(dialog.Result());
    EXPECT_EQ(dialog.Result()->rows.size(), 3u);  // the first rules ring three bells a period

    const std::string bad = folder / "bad.txt";
    testsupport::WriteFileBytes(bad, Bytes("A,\xFF,08:00\n"));
    dialogs.AnswerOpenFile(QString::fromStdString(bad));
    dialog.Load();
    EXPECT_EQ(dialog.Errors().size(), 1);

    dialogs.AnswerOpenFile(QString::fromStdString(folder / "missing.csv"));
    dialog.Load();
    EXPECT_EQ(dialogs.FileErrors().size(), 1u);
}

}  // namespace
}  // namespace bulktest
