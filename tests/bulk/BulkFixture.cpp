/*
 * Prepares the bulk tab tests: the three sample timers are written as a schedule file into a
 * temporary card folder, and the main window is built over it with scripted dialogs. Tests call
 * OpenCard first, which shows the fifth tab and answers the folder dialog before clicking the open
 * button. Reference and FileBytes read the same file straight from disk, so a test can repeat its
 * operations on a core draft and compare bytes. TearDown checks that every scripted answer was
 * used and discards unsaved work before closing.
 */
#include "BulkFixture.h"

#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>

#include "../ui/FocusHelpers.h"
#include "core/card/CardFiles.h"
#include "core/editing/DraftFile.h"
#include "core/fs/FileSystem.h"
#include "core/schedule/ScheduleFile.h"
#include "pages/bulk/BulkIds.h"

namespace bulktest {

core::TimerData Timer(std::uint16_t mode, int fromHour, int fromMinute, int toHour, int toMinute,
                      std::uint32_t weekdays) {
    core::TimerData timer;
    core::TimerRecord& r = timer.record;
    r.mode = mode;
    r.weekdays = weekdays;
    r.startHour = static_cast<std::uint8_t>(fromHour);
    r.startMinute = static_cast<std::uint8_t>(fromMinute);
    r.endHour = static_cast<std::uint8_t>(toHour);
    r.endMinute = static_cast<std::uint8_t>(toMinute);
    r.power = core::kPower1;
    r.zones = core::kAllZones;
    // Only radio and power timers carry a frequency; the radio value 9010 is what the channel cell
    // shows as 90.1MHz.
    r.frequency = mode == core::kRadioTimer ? 9010 : mode == core::kPowerTimer ? 8740 : 0;
    return timer;
}

std::vector<core::TimerData> SampleTimers() {
    core::TimerData music = Timer(core::kMusicTimer, 8, 0, 8, 0, core::kMondayToFriday);
    // The music timer ends 20 seconds after it starts and names one file, with musicCount kept
    // equal to the number of names.
    music.record.endSecond = 20;
    music.musicNames = {u"a.mp3"};
    music.record.musicCount = 1;
    return {music, Timer(core::kRadioTimer, 12, 0, 12, 30, core::kMondayToFriday),
            Timer(core::kPowerTimer, 18, 0, 18, 5, 0x7F)};
}

void BulkTest::SetUp() {
    core::FileSystem& fs = core::SystemFileSystem();
    const std::string path = core::CardFilePath(card.path(), kSch01.kind, kSch01.program);
    const auto timers = SampleTimers();
    // The first timer creates the file and the others are appended, so the file holds the three in
    // order as rows 0 to 2.
    ASSERT_TRUE(core::CreateScheduleFile(fs, path, 0, timers.front()).ok());
    for (std::size_t i = 1; i < timers.size(); ++i) ASSERT_TRUE(core::AppendTimer(fs, path, timers[i]).ok());
    window = std::make_unique<MainWindow>(dialogs, fs, &bulk);
    ASSERT_TRUE(ShowActive(window.get()));
}

void BulkTest::TearDown() {
    EXPECT_TRUE(dialogs.AllAnswersUsed());
    EXPECT_TRUE(bulk.AllAnswersUsed());
    // Nothing unsaved is left for the window's closing to ask about.
    if (window && Page().Unsaved()) {
        dialogs.AnswerUnsaved(ui::Dialogs::UnsavedChoice::Discard);
        window->close();
    }
}

QAbstractItemModel& BulkTest::Model() { return *Page().Table()->model(); }

void BulkTest::ShowBulk() {
    window->Tabs().Bar().setCurrentIndex(4);
    QApplication::processEvents();
}

void BulkTest::OpenCard() {
    ShowBulk();
    dialogs.AnswerFolder(QString::fromStdString(card.path()));
    QTest::mouseClick(&Control<QPushButton>(pages::bulk_ids::kOpenFolder), Qt::LeftButton);
    ASSERT_NE(Page().Draft(), nullptr);
}

core::ProgramDraft BulkTest::Reference(core::CardFileId program) const {
    core::DraftOpening opening = core::OpenDraft(core::SystemFileSystem(), card.path(), program.kind, program.program);
    // Throws instead of asserting, since a gtest ASSERT cannot be used in a function that returns
    // a value.
    if (!opening.draft) throw std::logic_error("the program cannot be read");
    return std::move(*opening.draft);
}

std::vector<std::uint8_t> BulkTest::FileBytes(core::CardFileId program) const {
    // A file that cannot be read gives no bytes.
    return testsupport::ReadFileBytes(core::CardFilePath(card.path(), program.kind, program.program))
        .value_or(std::vector<std::uint8_t>{});
}

void BulkTest::EditCell(int row, pages::DraftColumn column, const std::function<void(QWidget*)>& change) {
    QTableView& table = *Page().Table();
    const QModelIndex index = Model().index(row, static_cast<int>(column));
    // Only editable cells are edited, as the view would open no editor on the others.
    ASSERT_TRUE(Model().flags(index) & Qt::ItemIsEditable);
    QAbstractItemDelegate& delegate = *table.itemDelegate();
    QStyleOptionViewItem option;
    std::unique_ptr<QWidget> editor(delegate.createEditor(table.viewport(), option, index));
    ASSERT_NE(editor, nullptr);
    delegate.setEditorData(editor.get(), index);
    change(editor.get());
    // The same order the view uses: the editor loads the cell, is changed, then writes back
    // through setModelData, so the change passes the model's own checks.
    delegate.setModelData(editor.get(), &Model(), index);
}

QString BulkTest::Cell(int row, pages::DraftColumn column) {
    return Model().index(row, static_cast<int>(column)).data().toString();
}

QString BulkTest::TabText() const { return window->Tabs().Bar().tabText(4); }

}  // namespace bulktest
