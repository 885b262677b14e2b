// Editing on the bulk tab: cells, commands, undo, paste, timetables and saves, each compared with
// a core draft given the same operations.
#include <set>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "BulkFixture.h"
#include "core/card/CardFiles.h"
#include "core/editing/DraftFile.h"
#include "core/editing/RowText.h"
#include "core/schedule/ScheduleFile.h"
#include "pages/Messages.h"
#include "pages/bulk/BitsEditor.h"
#include "pages/bulk/BulkIds.h"
#include "pages/bulk/BulkTexts.h"
#include "pages/bulk/TimeField.h"
#include "pages/bulk/TimetableDialog.h"
#include "tests/support/ui/QtPrinters.h"

namespace bulktest {
namespace {

using pages::BulkCommand;
using pages::DraftColumn;

// The message the page shows after a save succeeds; tests compare the scripted dialogs' messages
// with it.
const QString kSaved = QStringLiteral("保存成功！");

// Row settings with only the start time filled in, for Set on a reference draft.
core::RowSettings StartAt(int hour, int minute, int second) {
    core::RowSettings settings;
    settings.start = core::TimeOfDay{static_cast<std::uint8_t>(hour), static_cast<std::uint8_t>(minute),
                                     static_cast<std::uint8_t>(second)};
    return settings;
}

// Turns a brace list into the row vector that the draft's commands take and that ChosenRows
// returns.
std::vector<std::size_t> Rows(std::initializer_list<std::size_t> rows) { return rows; }

class BulkEditTest : public BulkTest {};

// Only buttons, combo boxes and item views placed directly on the page are checked; each must
// carry a controlId from 3000 to 3199, and the set catches any id used twice.
TEST_F(BulkEditTest, IsTheFifthTabBuiltWhenFirstShownWithEveryControlTagged) {
    EXPECT_EQ(TabText(), QStringLiteral("批量编辑"));
    EXPECT_FALSE(Page().Built());
    ShowBulk();
    ASSERT_TRUE(Page().Built());
    std::set<int> ids;
    for (QWidget* control : Page().findChildren<QWidget*>()) {
        const bool isControl = qobject_cast<QPushButton*>(control) || qobject_cast<QComboBox*>(control) ||
                               qobject_cast<QAbstractItemView*>(control);
        if (!isControl || control->parentWidget() != &Page()) continue;
        const int id = control->property("controlId").toInt();
        EXPECT_GE(id, 3000) << control->metaObject()->className();
        EXPECT_LT(id, 3200) << control->metaObject()->className();
        EXPECT_TRUE(ids.insert(id).second) << id;
    }
}

// Opening the sample card here must also make the overview tab, index 3, show the same folder.
TEST_F(BulkEditTest, FollowsTheFolderOfTheOverviewAndOpensItsFirstProgram) {
    OpenCard();
    EXPECT_EQ(Page().Folder(), card.path());
    EXPECT_EQ(Model().rowCount(), 3);
    EXPECT_EQ(Cell(1, DraftColumn::Channel), QStringLiteral("90.1MHz"));
    EXPECT_EQ(Cell(0, DraftColumn::Music), QStringLiteral("(1) a.mp3"));
    // The overview now shows the same card.
    window->Tabs().Bar().setCurrentIndex(3);
    // WaitForWork lets the overview finish reading the card before its result is checked.
    auto& overview = *static_cast<pages::OverviewPage*>(window->Page(3));
    overview.WaitForWork();
    ASSERT_NE(overview.Overview(), nullptr);
    EXPECT_EQ(overview.Overview()->folder, card.path());
}

// Each change goes through the cell's delegate; the same four changes are then applied to a
// reference draft, and the saved file must equal what that draft would write.
TEST_F(BulkEditTest, CellEditsThroughTheEditorsSaveWhatTheDraftWouldWrite) {
    OpenCard();
    EditCell(0, DraftColumn::Start, [](QWidget* editor) {
        static_cast<pages::TimeField*>(editor)->SetTime(QTime(7, 55, 30));
    });
    // Index 2 of the mode list is the power timer mode, which is why the reference below sets
    // kPowerTimer.
    EditCell(1, DraftColumn::Mode, [](QWidget* editor) { static_cast<QComboBox*>(editor)->setCurrentIndex(2); });
    EditCell(2, DraftColumn::Zones, [](QWidget* editor) { static_cast<pages::BitsEditor*>(editor)->SetBits(0x5); });
    EditCell(0, DraftColumn::Weekdays,
             [](QWidget* editor) { static_cast<pages::BitsEditor*>(editor)->SetBits(0x41); });
    EXPECT_EQ(Cell(0, DraftColumn::Start), QStringLiteral("07:55:30"));
    EXPECT_TRUE(Page().Unsaved());
    EXPECT_EQ(TabText(), QStringLiteral("批量编辑 *"));

    core::ProgramDraft expected = Reference();
    const std::size_t row0[] = {0}, row1[] = {1}, row2[] = {2};
    // A draft command gives back something false when it succeeds, so each ASSERT_FALSE checks
    // that the reference took the step.
    ASSERT_FALSE(expected.Set(row0, StartAt(7, 55, 30)));
    core::RowSettings power;
    power.mode = core::kPowerTimer;
    ASSERT_FALSE(expected.Set(row1, power));
    core::RowSettings zones;
    zones.zones = 0x5;
    ASSERT_FALSE(expected.Set(row2, zones));
    core::RowSettings weekdays;
    weekdays.weekdays = 0x41;
    ASSERT_FALSE(expected.Set(row0, weekdays));

    // A successful save shows one message and clears both the unsaved state and the asterisk in
    // the tab's text.
    Page().Run(BulkCommand::Save);
    EXPECT_EQ(dialogs.Messages(), QStringList{kSaved});
    EXPECT_EQ(FileBytes(), core::DraftFileBytes(expected));
    EXPECT_FALSE(Page().Unsaved());
    EXPECT_EQ(TabText(), QStringLiteral("批量编辑"));
}

// Committing an editor that was left unchanged must add no undo step, so the Undo button, found by
// kFirstCommand plus the command's index, stays disabled.
TEST_F(BulkEditTest, AnEditorLeftAsItWasMakesNoStep) {
    OpenCard();
    EditCell(0, DraftColumn::Start, [](QWidget*) {});
    EXPECT_FALSE(Page().Unsaved());
    EXPECT_FALSE(Control<QPushButton>(pages::bulk_ids::kFirstCommand + static_cast<int>(BulkCommand::Undo)).isEnabled());
}

// Row 0 is the music timer, 1 the radio and 2 the power timer: only the radio row may edit its
// channel, and the power row's channel is drawn with a foreground colour while the radio row's is
// not.
TEST_F(BulkEditTest, ColumnsARowsModeHasNoControlForAreGreyedAndRefused) {
    OpenCard();
    const auto editable = [&](int row, DraftColumn column) {
        return (Model().flags(Model().index(row, static_cast<int>(column))) & Qt::ItemIsEditable) != 0;
    };
    EXPECT_TRUE(editable(0, DraftColumn::PlayMode));
    EXPECT_FALSE(editable(0, DraftColumn::Channel));
    EXPECT_TRUE(editable(1, DraftColumn::Channel));
    EXPECT_FALSE(editable(1, DraftColumn::Medium));
    EXPECT_FALSE(editable(2, DraftColumn::Channel));
    EXPECT_FALSE(editable(2, DraftColumn::LoopMode));
    EXPECT_TRUE(Model().index(2, static_cast<int>(DraftColumn::Channel)).data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(Model().index(1, static_cast<int>(DraftColumn::Channel)).data(Qt::ForegroundRole).isValid());

    // What reaches the model anyway is the draft's to refuse, said in a box; the cell keeps its value.
    EXPECT_FALSE(Model().setData(Model().index(0, static_cast<int>(DraftColumn::Channel)), 3, Qt::EditRole));
    EXPECT_EQ(dialogs.Messages(),
              QStringList{pages::DraftRefusalMessage({core::DraftProblem::ChannelNotRadio, {0}})});
    EXPECT_EQ(Cell(0, DraftColumn::Channel), QString());
    EXPECT_FALSE(Page().Unsaved());
}

// Every page command is repeated on the reference draft, then the rows and finally the saved bytes
// are compared.
TEST_F(BulkEditTest, CommandsOnChosenRowsUndoAndRedoAsTheDraftDoes) {
    OpenCard();
    core::ProgramDraft expected = Reference();

    Page().ChooseRows({0, 2});
    // AnswerShift queues the minutes the shift dialog will return; here rows 0 and 2 move ten
    // minutes earlier.
    bulk.AnswerShift(-10);
    Page().Run(BulkCommand::Shift);
    ASSERT_FALSE(expected.Shift(Rows({0, 2}), -10));

    Page().ChooseRows({1});
    Page().Run(BulkCommand::Duplicate);
    ASSERT_FALSE(expected.Duplicate(Rows({1})));
    // After duplicating row 1, the chosen row is the copy at index 2.
    EXPECT_EQ(Page().ChosenRows(), Rows({2}));

    // With no row chosen, NewRow appends at the end.
    Page().ChooseRows({});
    Page().Run(BulkCommand::NewRow);
    ASSERT_FALSE(expected.Insert(expected.size(), {core::NewRow(core::CardFileKind::GeneralSchedule)}));

    core::RowSettings settings;
    settings.power = core::kPower2 | core::kHoldPower;
    settings.zones = 0x3;
    Page().ChooseRows({0, 1});
    bulk.AnswerSettings(settings);
    Page().Run(BulkCommand::Set);
    ASSERT_FALSE(expected.Set(Rows({0, 1}), settings));

    // By now there are five rows: the three samples, the duplicate and the new row; row 3 is
    // removed and the rest sorted by start.
    Page().ChooseRows({3});
    Page().Run(BulkCommand::Delete);
    ASSERT_FALSE(expected.Delete(Rows({3})));
    Page().Run(BulkCommand::Sort);
    ASSERT_FALSE(expected.SortByStart());
    EXPECT_EQ(Page().Draft()->rows(), expected.rows());

    // Back three steps and forward one.
    for (int i = 0; i < 3; ++i) {
        Page().Run(BulkCommand::Undo);
        expected.Undo();
    }
    Page().Run(BulkCommand::Redo);
    expected.Redo();
    EXPECT_EQ(Page().Draft()->rows(), expected.rows());
    EXPECT_EQ(Model().rowCount(), static_cast<int>(expected.size()));

    // The new row has no music: the check says so, and the save goes on only on the person's word.
    dialogs.AnswerConfirm(true);
    // The new row has no music, so the save asks one question; the scripted yes lets it go on
    // while the findings stay listed on the page.
    Page().Run(BulkCommand::Save);
    EXPECT_EQ(dialogs.Questions().size(), 1);
    EXPECT_FALSE(Page().FindingTexts().isEmpty());
    EXPECT_EQ(dialogs.Messages(), QStringList{kSaved});
    EXPECT_EQ(FileBytes(), core::DraftFileBytes(expected));
}

// Insert adds after the chosen row, so with row 1 chosen the new row lands at 2; Ctrl+Z, Ctrl+Y
// and Ctrl+S run undo, redo and save from the table.
TEST_F(BulkEditTest, KeysRunTheirCommandsFromTheTable) {
    OpenCard();
    QTableView& table = *Page().Table();
    table.setFocus();
    core::ProgramDraft expected = Reference();
    Page().ChooseRows({1});
    QTest::keyClick(&table, Qt::Key_Insert);
    ASSERT_FALSE(expected.Insert(2, {core::NewRow(core::CardFileKind::GeneralSchedule)}));
    EXPECT_EQ(Page().Draft()->rows(), expected.rows());
    Page().ChooseRows({0});
    QTest::keyClick(&table, Qt::Key_Delete);
    ASSERT_FALSE(expected.Delete(Rows({0})));
    EXPECT_EQ(Page().Draft()->rows(), expected.rows());
    // The two undos take back the delete and the insert, and the redo brings back the inserted
    // row, which still has no music at the save.
    QTest::keyClick(&table, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&table, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&table, Qt::Key_Y, Qt::ControlModifier);
    expected.Undo();
    expected.Undo();
    expected.Redo();
    EXPECT_EQ(Page().Draft()->rows(), expected.rows());
    dialogs.AnswerConfirm(true);  // the new row has no music
    QTest::keyClick(&table, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(FileBytes(), core::DraftFileBytes(expected));
}

// With nothing chosen, +5 minutes moves all three rows; -9 × 60 = -540 minutes would take row 0
// from 08:05 to 23:05 the day before, so the draft refuses, naming row 0, and no row moves.
TEST_F(BulkEditTest, ShiftWithNoRowChosenMovesEveryRowOrNoneWhenOneWouldLeaveTheDay) {
    OpenCard();
    core::ProgramDraft expected = Reference();
    bulk.AnswerShift(5);
    Page().Run(BulkCommand::Shift);
    ASSERT_FALSE(expected.Shift(Rows({0, 1, 2}), 5));
    EXPECT_EQ(Page().Draft()->rows(), expected.rows());

    bulk.AnswerShift(-9 * 60);
    Page().Run(BulkCommand::Shift);
    EXPECT_EQ(dialogs.Messages(),
              QStringList{pages::DraftRefusalMessage({core::DraftProblem::ShiftBeforeDayStart, {0}})});
    EXPECT_EQ(Page().Draft()->rows(), expected.rows());
}

// A preparatory bell at 07:58, two minutes before the chosen 08:00 row: the shift offers it
// along, naming it, and takes it only on a yes.
TEST_F(BulkEditTest, ShiftOffersTheRowsJustOutsideTheChosenOnes) {
    // Appends a 07:58 music timer as row 3, two minutes before row 0.
    const std::string path = core::CardFilePath(card.path(), kSch01.kind, kSch01.program);
    ASSERT_TRUE(
        core::AppendTimer(core::SystemFileSystem(), path, Timer(core::kMusicTimer, 7, 58, 7, 58, core::kMondayToFriday)).ok());
    OpenCard();
    core::ProgramDraft expected = Reference();
    // The shift runs twice with row 0 chosen: on yes the nearby row 3 moves with it, on no only
    // row 0 does, and the reference moves the same rows each time.
    for (const bool along : {true, false}) {
        SCOPED_TRACE(along);
        Page().ChooseRows({0});
        bulk.AnswerShift(10);
        dialogs.AnswerConfirm(along);
        Page().Run(BulkCommand::Shift);
        ASSERT_FALSE(expected.Shift(along ? Rows({0, 3}) : Rows({0}), 10));
        EXPECT_EQ(Page().Draft()->rows(), expected.rows());
    }
    // The first question names the nearby row one-based, as row 4, with its start time.
    EXPECT_EQ(dialogs.Questions().front(),
              QStringLiteral("选中的定时前后 10 分钟内还有没选中的定时：第 4 行（07:58:00）。也一起平移吗？"));
}

// A no to the findings question stops the save: no message, the file's bytes unchanged, and the
// page still unsaved.
TEST_F(BulkEditTest, RefusingToSaveWithErrorsWritesNothing) {
    OpenCard();
    const auto before = FileBytes();
    Page().Run(BulkCommand::NewRow);
    dialogs.AnswerConfirm(false);
    Page().Run(BulkCommand::Save);
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_EQ(FileBytes(), before);
    EXPECT_TRUE(Page().Unsaved());
}

// AnswerMusic queues the list the music dialog returns, here in a new order that row 0 must take.
TEST_F(BulkEditTest, MusicIsEditedInItsDialog) {
    OpenCard();
    bulk.AnswerMusic(std::vector<std::u16string>{u"b.mp3", u"a.mp3"});
    Page().EditMusic(0);
    EXPECT_EQ(Page().Draft()->rows()[0].musicNames, (std::vector<std::u16string>{u"b.mp3", u"a.mp3"}));
    // A radio timer has no music list to edit.
    Page().EditMusic(1);
}

// Copy puts rows 0 and 2 on the clipboard as RowsToTabText writes them; pasting with row 0 chosen
// inserts them at 1 and 2 and chooses those rows.
TEST_F(BulkEditTest, CopiedRowsAreTabSeparatedTextAndPastedTextBecomesNewRows) {
    OpenCard();
    Page().ChooseRows({0, 2});
    Page().CopyRows();
    const std::vector<core::TimerData> copied = {SampleTimers()[0], SampleTimers()[2]};
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              core::RowsToTabText(copied, core::CardFileKind::GeneralSchedule));

    Page().ChooseRows({0});
    Page().PasteRows();
    core::ProgramDraft expected = Reference();
    ASSERT_FALSE(expected.Insert(1, copied));
    EXPECT_EQ(Page().Draft()->rows(), expected.rows());
    EXPECT_EQ(Page().ChosenRows(), Rows({1, 2}));

    dialogs.AnswerConfirm(true);  // the pasted rows repeat start times
    Page().Run(BulkCommand::Save);
    EXPECT_EQ(FileBytes(), core::DraftFileBytes(expected));
}

// An hour of 25 cannot be read, so the paste shows one message holding the first error
// RowsFromTabText reports, and the draft keeps its three rows.
TEST_F(BulkEditTest, TextThatIsNoRowsIsRefusedWithItsLineAndColumn) {
    OpenCard();
    QApplication::clipboard()->setText(QStringLiteral("音乐定时\t08:00:00\n音乐定时\t25:00:00\n"));
    Page().PasteRows();
    const std::vector<core::RowTextError> errors =
        core::RowsFromTabText("音乐定时\t08:00:00\n音乐定时\t25:00:00\n", core::CardFileKind::GeneralSchedule).errors;
    ASSERT_FALSE(errors.empty());
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains(pages::RowTextErrorMessage(errors[0])));
    EXPECT_EQ(Page().Draft()->size(), 3u);
}

// Two periods, each given as a name, a start and an end.
const char* const kTimetable = "第一节, 08:00, 08:45\n第二节, 08:55, 09:40\n";

// All three bells are enabled and play bell.mp3; the preparatory bell comes 3 minutes before.
core::BellRules MusicRules() {
    core::BellRules rules;
    for (core::BellRule* rule : {&rules.preparatory, &rules.start, &rules.end}) {
        rule->enabled = true;
        rule->music = {u"bell.mp3"};
    }
    rules.preparatory.minutesBefore = 3;
    rules.end.seconds = 30;
    return rules;
}

// The dialog's replace choice decides: first the bells replace every row, then the same bells are
// appended, and undo drops that append before the save.
TEST_F(BulkEditTest, ATimetableReplacesTheRowsOrComesAfterThem) {
    OpenCard();
    const core::Timetable timetable = core::ParseTimetable(kTimetable);
    const core::Generated bells = core::GenerateBells(timetable.periods, MusicRules(), core::CardFileKind::GeneralSchedule);
    ASSERT_FALSE(bells.refusal);
    core::ProgramDraft expected = Reference();

    bulk.AnswerBells([](pages::TimetableDialog& dialog) {
        dialog.SetTimetableText(QString::fromUtf8(kTimetable));
        dialog.SetRules(MusicRules());
        dialog.SetReplace(true);
    });
    Page().Run(BulkCommand::Generate);
    ASSERT_FALSE(expected.ReplaceAll(bells.rows));
    EXPECT_EQ(Page().Draft()->rows(), expected.rows());

    bulk.AnswerBells([](pages::TimetableDialog& dialog) {
        dialog.SetTimetableText(QString::fromUtf8(kTimetable));
        dialog.SetRules(MusicRules());
        dialog.SetReplace(false);
    });
    Page().Run(BulkCommand::Generate);
    ASSERT_FALSE(expected.Insert(expected.size(), bells.rows));
    EXPECT_EQ(Page().Draft()->rows(), expected.rows());

    Page().Run(BulkCommand::Undo);
    expected.Undo();
    Page().Run(BulkCommand::Save);
    EXPECT_EQ(FileBytes(), core::DraftFileBytes(expected));
}

// The timetable's second entry has an unreadable time and its third too few fields; both errors
// are reported with their entry numbers, and the draft is left untouched and saved.
TEST_F(BulkEditTest, ATimetableWithErrorsGeneratesNothing) {
    OpenCard();
    bulk.AnswerBells([](pages::TimetableDialog& dialog) {
        dialog.SetTimetableText(QStringLiteral("第一节, 08:00, 08:45\n第二节, 8点, 09:40\n第三节, 10:00\n"));
    });
    Page().Run(BulkCommand::Generate);
    EXPECT_EQ(bulk.TimetableErrors(),
              (QStringList{pages::TimetableErrorMessage({2, core::TimetableProblem::BadTime}),
                           pages::TimetableErrorMessage({3, core::TimetableProblem::TooFewFields})}));
    EXPECT_EQ(Page().Draft()->rows(), Reference().rows());
    EXPECT_FALSE(Page().Unsaved());
}

// CopyToProgram switches the page to the chosen special program, whose rows become the copyable
// form of the chosen ones as an unsaved step; the weekday column is hidden there.
TEST_F(BulkEditTest, RowsCopiedToAnotherProgramAreAnUnsavedStepThere) {
    OpenCard();
    Page().ChooseRows({0, 1});
    bulk.AnswerTarget(kSpsch01);
    Page().Run(BulkCommand::CopyToProgram);
    EXPECT_EQ(Page().Program(), kSpsch01);
    const std::vector<core::TimerData> chosen = {SampleTimers()[0], SampleTimers()[1]};
    EXPECT_EQ(Page().Draft()->rows(), core::CopyableRows(chosen, core::CardFileKind::SpecialSchedule));
    EXPECT_TRUE(Page().Unsaved());
    EXPECT_TRUE(Page().Table()->isColumnHidden(static_cast<int>(DraftColumn::Weekdays)));
    EXPECT_EQ(Control<QComboBox>(pages::bulk_ids::kProgram).currentText(), QStringLiteral("特殊 · 第一组程序"));
}

// A timer appended to the file after opening makes the save refuse with FileChanged: the file
// keeps its new bytes and the page keeps the edited rows as unsaved.
TEST_F(BulkEditTest, ASaveRefusedBecauseTheFileChangedKeepsTheDraft) {
    OpenCard();
    Page().ChooseRows({2});
    Page().Run(BulkCommand::Delete);
    const std::vector<core::TimerData> edited = Page().Draft()->rows();
    // Another program adds a timer meanwhile.
    const std::string path = core::CardFilePath(card.path(), kSch01.kind, kSch01.program);
    ASSERT_TRUE(core::AppendTimer(core::SystemFileSystem(), path, Timer(core::kPowerTimer, 20, 0, 20, 1, 0x7F)).ok());
    const auto changed = FileBytes();

    Page().Run(BulkCommand::Save);
    EXPECT_EQ(dialogs.Messages(), QStringList{pages::DraftRefusalMessage({core::DraftProblem::FileChanged, {}})});
    EXPECT_EQ(FileBytes(), changed);
    EXPECT_EQ(Page().Draft()->rows(), edited);
    EXPECT_TRUE(Page().Unsaved());
    EXPECT_EQ(TabText(), QStringLiteral("批量编辑 *"));
}

// Program 1 has no file, so it opens empty; a new row given music and saved creates the file with
// exactly what the matching draft writes.
TEST_F(BulkEditTest, AProgramWithoutAFileIsCreatedBySaving) {
    OpenCard();
    ASSERT_TRUE(Page().OpenProgram({core::CardFileKind::GeneralSchedule, 1}));
    EXPECT_EQ(Model().rowCount(), 0);
    core::RowSettings music;
    music.music = std::vector<std::u16string>{u"x.mp3"};
    Page().Run(BulkCommand::NewRow);
    bulk.AnswerSettings(music);
    Page().Run(BulkCommand::Set);
    Page().Run(BulkCommand::Save);
    EXPECT_EQ(dialogs.Messages(), QStringList{kSaved});
    core::ProgramDraft expected(core::CardFileKind::GeneralSchedule, 1);
    ASSERT_FALSE(expected.Insert(0, {core::NewRow(core::CardFileKind::GeneralSchedule)}));
    const std::size_t row0[] = {0};
    ASSERT_FALSE(expected.Set(row0, music));
    EXPECT_EQ(FileBytes({core::CardFileKind::GeneralSchedule, 1}), core::DraftFileBytes(expected));
}

}  // namespace
}  // namespace bulktest
