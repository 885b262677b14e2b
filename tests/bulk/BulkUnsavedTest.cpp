// Leaving a draft with unsaved changes: the tab, another program or folder, the window's closing; each
// answered 保存, 放弃 or 取消.
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "BulkFixture.h"
#include "core/editing/DraftFile.h"
#include "pages/bulk/BulkIds.h"
#include "pages/bulk/BulkTexts.h"
#include "tests/support/ui/QtPrinters.h"

namespace bulktest {
namespace {

using Choice = ui::Dialogs::UnsavedChoice;

// The four ways out of the draft. Their order must match the `leaving` name array in CaseName,
// which is read by the enumerator's integer value.
enum class Leaving { OtherTab, OtherProgram, OtherFolder, Closing };

// One parameter of the suite: the way the test leaves the draft, and the answer queued for the
// unsaved-changes question.
struct LeaveCase {
    Leaving leaving;
    Choice choice;
};

// Builds each test name by indexing both arrays with the enumerators cast to int. For example,
// Leaving::OtherFolder has value 2, which gives "OtherFolder" and then the choice name. The
// `choice` array has to follow the order of ui::Dialogs::UnsavedChoice in the same way.
std::string CaseName(const ::testing::TestParamInfo<LeaveCase>& info) {
    const char* leaving[] = {"OtherTab", "OtherProgram", "OtherFolder", "Closing"};
    const char* choice[] = {"Save", "Discard", "Cancel"};
    return std::string(leaving[static_cast<int>(info.param.leaving)]) + choice[static_cast<int>(info.param.choice)];
}

class BulkUnsavedTest : public BulkTest, public ::testing::WithParamInterface<LeaveCase> {
protected:
    // Leaves the draft as the case says; true when it was left.
    bool Leave(Leaving leaving) {
        // Each branch tries to leave, then reads back the state it tried to change. A cancelled
        // leave therefore returns false because nothing moved.
        switch (leaving) {
        case Leaving::OtherTab:
            // Tab 3 is a tab other than the bulk tab. The Cancel case later expects the bulk tab
            // to still be current at index 4.
            window->Tabs().Bar().setCurrentIndex(3);
            return window->Tabs().Bar().currentIndex() == 3;
        case Leaving::OtherProgram: {
            auto& programs = Control<QComboBox>(pages::bulk_ids::kProgram);
            programs.setCurrentIndex(1);
            // setCurrentIndex does not emit activated, so the signal is emitted by hand. Without
            // it the page's handler for choosing a program would not run.
            emit programs.activated(1);
            return Page().Program() == core::CardFileId{core::CardFileKind::GeneralSchedule, 1};
        }
        case Leaving::OtherFolder:
            // The folder answer is queued before the click, so the folder question asked by the
            // button gets otherCard's path.
            dialogs.AnswerFolder(QString::fromStdString(otherCard.path()));
            QTest::mouseClick(&Control<QPushButton>(pages::bulk_ids::kOpenFolder), Qt::LeftButton);
            return Page().Folder() == otherCard.path();
        // Closing counts as left only when the window is hidden afterwards. A cancelled close
        // keeps it visible.
        case Leaving::Closing: window->close(); return !window->isVisible();
        }
        // Reached only by a value outside the four enumerators.
        return false;
    }

    // A second card folder, used only as the target of Leaving::OtherFolder.
    testsupport::TempFolder otherCard;
};

TEST_P(BulkUnsavedTest, AsksAndDoesWhatWasAnswered) {
    const LeaveCase c = GetParam();
    OpenCard();
    // The file as it was before any edit. Discard and Cancel must leave these bytes untouched.
    const auto original = FileBytes();
    Page().ChooseRows({0});
    // A shift of 1 minute is queued and run on row 0, which leaves the draft with unsaved changes.
    bulk.AnswerShift(1);
    Page().Run(pages::BulkCommand::Shift);
    // The same shift applied to a reference draft gives the rows a save must write. The test stops
    // unless this Shift returns false.
    core::ProgramDraft expected = Reference();
    const std::size_t row0[] = {0};
    ASSERT_FALSE(expected.Shift(row0, 1));

    // Queued before leaving, because the question is asked during Leave and takes this answer.
    dialogs.AnswerUnsaved(c.choice);
    const bool left = Leave(c.leaving);
    // Exactly one question is asked, naming kSch01, whatever the way out.
    EXPECT_EQ(dialogs.Questions(), QStringList{pages::UnsavedQuestion(kSch01)});
    EXPECT_EQ(left, c.choice != Choice::Cancel);
    switch (c.choice) {
    case Choice::Save:
        EXPECT_EQ(FileBytes(), core::DraftFileBytes(expected));
        EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("保存成功！")});
        break;
    case Choice::Discard:
        EXPECT_EQ(FileBytes(), original);
        EXPECT_TRUE(dialogs.Messages().isEmpty());
        break;
    case Choice::Cancel:
        EXPECT_EQ(FileBytes(), original);
        // After Cancel everything stays where it was: program, folder, edited rows, tab 4, combo
        // index 0 and a visible window.
        EXPECT_EQ(Page().Program(), kSch01);
        EXPECT_EQ(Page().Folder(), card.path());
        EXPECT_EQ(Page().Draft()->rows(), expected.rows());
        EXPECT_EQ(window->Tabs().Bar().currentIndex(), 4);
        EXPECT_EQ(Control<QComboBox>(pages::bulk_ids::kProgram).currentIndex(), 0);
        EXPECT_TRUE(window->isVisible());
        break;
    }
    // Only Cancel keeps the unsaved flag and the trailing " *" on the tab's text.
    EXPECT_EQ(Page().Unsaved(), c.choice == Choice::Cancel);
    EXPECT_EQ(TabText(), c.choice == Choice::Cancel ? QStringLiteral("批量编辑 *") : QStringLiteral("批量编辑"));
}

// All twelve pairs, four ways out times three answers.
INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, BulkUnsavedTest,
    ::testing::Values(LeaveCase{Leaving::OtherTab, Choice::Save}, LeaveCase{Leaving::OtherTab, Choice::Discard},
                      LeaveCase{Leaving::OtherTab, Choice::Cancel}, LeaveCase{Leaving::OtherProgram, Choice::Save},
                      LeaveCase{Leaving::OtherProgram, Choice::Discard},
                      LeaveCase{Leaving::OtherProgram, Choice::Cancel}, LeaveCase{Leaving::OtherFolder, Choice::Save},
                      LeaveCase{Leaving::OtherFolder, Choice::Discard}, LeaveCase{Leaving::OtherFolder, Choice::Cancel},
                      LeaveCase{Leaving::Closing, Choice::Save},
                      LeaveCase{Leaving::Closing, Choice::Discard}, LeaveCase{Leaving::Closing, Choice::Cancel}),
    CaseName);

// With no edit, switching tabs asks no question.
TEST_F(BulkTest, NothingUnsavedIsLeftWithoutAQuestion) {
    OpenCard();
    window->Tabs().Bar().setCurrentIndex(0);
    EXPECT_EQ(window->Tabs().Bar().currentIndex(), 0);
    EXPECT_TRUE(dialogs.Questions().isEmpty());
}

// The timer is appended on disk while the bulk tab is hidden. Showing the tab again must read the
// program afresh, which the test counts as four rows.
TEST_F(BulkTest, ComingBackReadsTheProgramAgain) {
    OpenCard();
    window->Tabs().Bar().setCurrentIndex(0);
    const std::string path = core::CardFilePath(card.path(), kSch01.kind, kSch01.program);
    ASSERT_TRUE(core::AppendTimer(core::SystemFileSystem(), path, Timer(core::kPowerTimer, 20, 0, 20, 1, 0x7F)).ok());
    ShowBulk();
    EXPECT_EQ(Page().Draft()->size(), 4u);
}

}  // namespace
}  // namespace bulktest
