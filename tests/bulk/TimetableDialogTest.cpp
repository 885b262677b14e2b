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

// Every test builds its own dialog on the real file system, with ScriptedDialogs answering file
// questions and a temp folder for files to load.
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
                                            pages::TimetableErrorMessage({4, core::TimetableProblem::BadBells})}));
    // While any error is listed, Generate gives no result and does not accept the dialog.
    EXPECT_FALSE(dialog.Result());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// The rules set on the dialog read back unchanged and drive generation. The CRLF text must give
// the same rows as the LF text passed straight to GenerateBells.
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
    // The replace flag is passed through to the result as set, here false.
    EXPECT_FALSE(dialog.Result()->replace);
    EXPECT_TRUE(dialog.Errors().isEmpty());
}

// Back-to-back periods and a break without a preparatory bell: the list shows, before anything is
// generated, each bell that gives way and why; the timers have no two bells at once.
TEST_F(TimetableDialogTest, ShowsTheBellsThatGiveWayBeforeGenerating) {
    // The errors appear as soon as the text is set, before Generate. 第二节's end and 课间操's start
    // both fall at 09:40, and 课间操's end and 第三节's start both at 10:05. 第三节's preparatory bell at
    // 10:03 falls inside 课间操.
    const QString text = QStringLiteral("第二节, 08:55, 09:40\n课间操, 09:40, 10:05, 上课铃 下课铃\n第三节, 10:05, 10:50\n");
    dialog.SetTimetableText(text);
    const std::vector<core::Period> periods = core::ParseTimetable(text.toStdString()).periods;
    using K = core::BellKind;
    // Builds a TimeOfDay with zero seconds.
    const auto t = [](int h, int m) { return core::TimeOfDay{static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(m), 0}; };
    const QStringList givenWay = {pages::DroppedBellMessage({0, K::End, t(9, 40), 1, K::Start}, periods),
                                  pages::DroppedBellMessage({2, K::Preparatory, t(10, 3), 1, std::nullopt}, periods),
                                  pages::DroppedBellMessage({1, K::End, t(10, 5), 2, K::Start}, periods)};
    EXPECT_EQ(dialog.Errors(), givenWay);
    // Pins the exact wording of one message.
    EXPECT_EQ(givenWay[0], QStringLiteral("第二节的下课铃（09:40:00）不响：课间操的上课铃在同一时间响。"));
    dialog.Generate();
    ASSERT_TRUE(dialog.Result());
    // Two bells per period (preparatory, start, end) survive for 第二节, only its start for 课间操, and
    // start and end for 第三节: 2 + 1 + 2 = 5 rows.
    EXPECT_EQ(dialog.Result()->rows.size(), 5u);
    // The bells that give way are notices, not errors: generation goes ahead and the list stays
    // unchanged.
    EXPECT_EQ(dialog.Errors(), givenWay);
}

// Rules changed where the list does not follow them at once: 生成 shows the new list first and
// generates at the next press.
TEST_F(TimetableDialogTest, GeneratesOnlyWhatTheListHasShown) {
    // b starts ten seconds after a ends, which gives one listed problem under the rules as loaded.
    dialog.SetTimetableText(QStringLiteral("a, 08:00, 08:45, 上课铃 下课铃\nb, 08:45:10, 09:30, 上课铃 下课铃\n"));
    ASSERT_EQ(dialog.Errors().size(), 1);
    core::BellRules rules = dialog.Rules();
    rules.end.zones = 0x1;
    rules.start.zones = 0x2;
    dialog.SetRules(rules);
    // The new rules empty the list. This first press only refreshes the list and generates
    // nothing; the second press generates.
    dialog.Generate();
    EXPECT_FALSE(dialog.Result());
    EXPECT_TRUE(dialog.Errors().isEmpty());
    dialog.Generate();
    ASSERT_TRUE(dialog.Result());
    // Two periods, each with its start and end bell, give 4 rows.
    EXPECT_EQ(dialog.Result()->rows.size(), 4u);
}

// Copies each char of `text` into one byte, so escapes such as \xFF reach the file as raw bytes.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST_F(TimetableDialogTest, LoadsAFileChosenAndRefusesBytesThatAreNoText) {
    const std::string good = folder / "timetable.csv";
    // A file starting with the UTF-8 byte order mark and ending lines with CRLF must load as one
    // period.
    testsupport::WriteFileBytes(good, Bytes("\xEF\xBB\xBF第一节,08:00,08:45\r\n"));
    dialogs.AnswerOpenFile(QString::fromStdString(good));
    QPushButton* load = nullptr;
    // Finds the load button by its controlId property, so the test goes through the button's click
    // rather than calling Load.
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        if (button->property("controlId").toInt() == pages::bulk_ids::kTimetableLoad) load = button;
    }
    ASSERT_NE(load, nullptr);
    QTest::mouseClick(load, Qt::LeftButton);
    dialog.Generate();
    ASSERT_TRUE(dialog.Result());
    EXPECT_EQ(dialog.Result()->rows.size(), 3u);  // the first rules ring three bells a period

    const std::string bad = folder / "bad.txt";
    // A 0xFF byte is not valid UTF-8, so the file is refused with one listed error.
    testsupport::WriteFileBytes(bad, Bytes("A,\xFF,08:00\n"));
    dialogs.AnswerOpenFile(QString::fromStdString(bad));
    dialog.Load();
    EXPECT_EQ(dialog.Errors().size(), 1);

    // A file that cannot be opened is reported through the dialogs' file errors, not through the
    // timetable error list.
    dialogs.AnswerOpenFile(QString::fromStdString(folder / "missing.csv"));
    dialog.Load();
    EXPECT_EQ(dialogs.FileErrors().size(), 1u);
}

}  // namespace
}  // namespace bulktest
