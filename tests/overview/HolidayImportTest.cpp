// "导入节假日" on the overview: the preview before anything is written, days moved between the
// days off and the make-up workdays, the write through the card's history, a calendar that is
// refused, a list changed meanwhile, a write that fails, and the findings against a calendar.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>
#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "OverviewFixture.h"
#include "QtPrinters.h"
#include "core/card/CardReader.h"
#include "core/fs/FileSystem.h"
#include "core/history/CardHistory.h"
#include "core/holidays/BuiltInHolidays.h"
#include "core/schedule/ScheduleFile.h"
#include "pages/overview/HolidayImportDialog.h"
#include "pages/overview/OverviewIds.h"
#include "pages/overview/OverviewPage.h"
#include "support/FaultyFileSystem.h"
#include "support/ScopedEnvironment.h"
#include "ui/DialogBuilder.h"

namespace overviewtest {
namespace {

using namespace pages::overview_ids;
using core::holidays::DayKind;

// Combo index of a date list (0 to 5) in the make-up workday choice, after "不导入".
int WorkListItem(int list) { return list + 1; }

// The dates of 2026's built-in days of `kind`, as month and day.
std::set<std::pair<int, int>> Days2026(DayKind kind) {
    std::set<std::pair<int, int>> days;
    const std::optional<core::holidays::HolidayFile> year = core::holidays::BuiltInHolidays(2026);
    for (const auto& day : year.value().days)
        if (day.kind == kind) days.insert({day.month, day.day});
    return days;
}

std::set<std::pair<int, int>> DatesOf(const std::vector<core::SpecialDate>& dates) {
    std::set<std::pair<int, int>> out;
    for (const auto& date : dates) out.insert({date.month, date.day});
    return out;
}

std::string Joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

bool Contains(const QStringList& lines, const QString& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(part); });
}

class HolidayImportTest : public OverviewTest {
protected:
    // Set before the window is made: its writers take the place when they are built.
    void SetUp() override {
        environment.emplace("TAVREL_HISTORY", history.path());
        OverviewTest::SetUp();
        ShowOverview();
        Overview().OpenFolder(card.path());
        Overview().WaitForWork();
    }

    pages::HolidayImportDialog& OpenDialog() {
        QTest::mouseClick(&Control<QPushButton>(kImportHolidays), Qt::LeftButton);
        pages::HolidayImportDialog* dialog = Overview().HolidayDialog();
        if (dialog == nullptr) throw std::logic_error("the holiday dialog did not open");
        return *dialog;
    }

    template <class W>
    static W& In(QWidget& dialog, int id) {
        return ui::RequireControl<W>(&dialog, id);
    }

    static void Click(QWidget& dialog, int id) {
        QTest::mouseClick(&In<QPushButton>(dialog, id), Qt::LeftButton);
    }

    std::size_t HistoryEntries() {
        core::history::CardHistory kept(core::SystemFileSystem(), history.path(), card.path());
        const auto entries = kept.Entries();
        return entries.ok() ? entries->size() : 0;
    }

    testsupport::TempFolder history;
    std::optional<testsupport::ScopedEnvironment> environment;
};

TEST_F(HolidayImportTest, PreviewsThenWritesTheNewestBuiltInYearThroughTheHistory) {
    pages::HolidayImportDialog& dialog = OpenDialog();
    EXPECT_EQ(In<QComboBox>(dialog, kHolidaySource).currentText(), "2026 年（内置）");
    EXPECT_EQ(In<QComboBox>(dialog, kHolidaySource).itemText(1), "2025 年（内置）");
    EXPECT_EQ(In<QListWidget>(dialog, kHolidayOffDays).count(),
              static_cast<int>(Days2026(DayKind::Off).size()));
    EXPECT_EQ(In<QListWidget>(dialog, kHolidayWorkDays).count(),
              static_cast<int>(Days2026(DayKind::Work).size()));

    // SDATE02 holds 05-01 and 12-25; SPSCH04 has no timers for the make-up days' list.
    In<QComboBox>(dialog, kHolidayOffList).setCurrentIndex(1);
    In<QComboBox>(dialog, kHolidayWorkList).setCurrentIndex(WorkListItem(3));
    const QStringList preview = dialog.PreviewLines();
    EXPECT_TRUE(Contains(preview, "SDATE02.DAT")) << Joined(preview);
    EXPECT_TRUE(Contains(preview, "删除 1 天：12-25")) << Joined(preview);
    EXPECT_TRUE(Contains(preview, "保留 1 天：05-01 劳动节")) << Joined(preview);
    EXPECT_TRUE(Contains(preview, "特殊程序没有定时")) << Joined(preview);
    ASSERT_EQ(dialog.Plan().lists.size(), 2u);
    const auto offAfter = dialog.Plan().lists[0].after;
    const auto workAfter = dialog.Plan().lists[1].after;
    EXPECT_EQ(DatesOf(dialog.Plan().lists[0].dates), Days2026(DayKind::Off));
    EXPECT_EQ(DatesOf(dialog.Plan().lists[1].dates), Days2026(DayKind::Work));
    EXPECT_EQ(testsupport::ReadFileBytes(card / "SDATE04.DAT"), std::nullopt)
        << "nothing written before 导入";

    dialogs.AnswerConfirm(true);  // 12-25 goes from SDATE02
    dialogs.AnswerConfirm(true);  // the conflict is confirmed
    Click(dialog, kHolidayImport);
    EXPECT_EQ(Overview().HolidayDialog(), nullptr);
    EXPECT_EQ(testsupport::ReadFileBytes(card / "SDATE02.DAT"), offAfter);
    EXPECT_EQ(testsupport::ReadFileBytes(card / "SDATE04.DAT"), workAfter);
    EXPECT_EQ(HistoryEntries(), 2u) << "one entry per list written";
    EXPECT_TRUE(Contains(dialogs.Messages(), "节假日已导入：SDATE02.DAT、SDATE04.DAT。"))
        << Joined(dialogs.Messages());

    // The findings are now checked against the calendar: the card matches it.
    Overview().WaitForWork();
    ASSERT_TRUE(Overview().Calendar().has_value());
    EXPECT_FALSE(Contains(FindingTexts(), "日历上")) << Joined(FindingTexts());
}

// 放假日静音, ticked at the start: SPSCH05 (no file) is made without timers with SDATE05, so the
// days off ring nothing and no missing program is warned of. A list whose program rings is not
// silenced.
TEST_F(HolidayImportTest, SilentDaysOffMakeTheProgramWithoutTimers) {
    pages::HolidayImportDialog& dialog = OpenDialog();
    auto& silent = In<QCheckBox>(dialog, kHolidaySilent);
    EXPECT_TRUE(silent.isChecked());
    In<QComboBox>(dialog, kHolidayOffList).setCurrentIndex(1);  // SPSCH02 has a timer
    EXPECT_FALSE(silent.isEnabled());
    EXPECT_FALSE(dialog.Plan().silentProgram);

    In<QComboBox>(dialog, kHolidayOffList).setCurrentIndex(4);
    EXPECT_TRUE(silent.isEnabled());
    const QStringList preview = dialog.PreviewLines();
    EXPECT_TRUE(Contains(preview, "SPSCH05.DAT：新建，没有定时，放假日不响铃")) << Joined(preview);
    EXPECT_FALSE(Contains(preview, "特殊程序没有定时")) << Joined(preview);
    silent.setChecked(false);
    EXPECT_TRUE(Contains(dialog.PreviewLines(), "特殊程序没有定时")) << Joined(dialog.PreviewLines());
    silent.setChecked(true);

    dialogs.AnswerConfirm(true);  // 05-01 is in SDATE02 too
    Click(dialog, kHolidayImport);
    EXPECT_EQ(Overview().HolidayDialog(), nullptr);
    EXPECT_EQ(testsupport::ReadFileBytes(card / "SPSCH05.DAT"), core::SilentProgramFile(4));
    EXPECT_EQ(HistoryEntries(), 2u);
    EXPECT_TRUE(Contains(dialogs.Messages(), "节假日已导入：SDATE05.DAT、SPSCH05.DAT。")) << Joined(dialogs.Messages());
    Overview().WaitForWork();
    EXPECT_TRUE(Contains(FindingTexts(), "这些日子不响铃")) << Joined(FindingTexts());
    EXPECT_FALSE(Contains(FindingTexts(), "SDATE05.DAT：有日期")) << Joined(FindingTexts());
}

// The days off go where they already are (SDATE02 holds 05-01); the days a replace would take
// from it are named first, and a no writes nothing.
TEST_F(HolidayImportTest, ProposesTheListHoldingTheHolidaysAndAsksBeforeTakingDaysAway) {
    const auto before = testsupport::ReadFileBytes(card / "SDATE02.DAT");
    pages::HolidayImportDialog& dialog = OpenDialog();
    EXPECT_EQ(In<QComboBox>(dialog, kHolidayOffList).currentIndex(), 1);
    EXPECT_EQ(In<QComboBox>(dialog, kHolidayWorkList).currentIndex(), 0) << "no list holds a make-up workday";
    dialogs.AnswerConfirm(false);
    Click(dialog, kHolidayImport);
    ASSERT_FALSE(dialogs.Questions().isEmpty());
    EXPECT_TRUE(dialogs.Questions().front().contains("SDATE02.DAT")) << dialogs.Questions().front().toStdString();
    EXPECT_TRUE(dialogs.Questions().front().contains("12-25")) << dialogs.Questions().front().toStdString();
    ASSERT_NE(Overview().HolidayDialog(), nullptr) << "the dialog stays open";
    EXPECT_EQ(testsupport::ReadFileBytes(card / "SDATE02.DAT"), before);
    Click(dialog, kHolidayCancel);
    EXPECT_EQ(HistoryEntries(), 0u);
}

// Every list holds other days: none is proposed, and nothing can be imported until one is picked.
TEST_F(HolidayImportTest, NoListIsProposedWhenEachHoldsOtherDays) {
    for (const char* name : {"SDATE01.DAT", "SDATE02.DAT", "SDATE04.DAT", "SDATE05.DAT", "SDATE06.DAT"})
        testsupport::WriteFileBytes(card / name, {6, 22});
    Overview().OpenFolder(card.path());
    Overview().WaitForWork();
    pages::HolidayImportDialog& dialog = OpenDialog();
    EXPECT_EQ(In<QComboBox>(dialog, kHolidayOffList).currentIndex(), -1);
    EXPECT_TRUE(Contains(dialog.PreviewLines(), "请选择放假日期放入哪个日期表")) << Joined(dialog.PreviewLines());
    EXPECT_FALSE(In<QPushButton>(dialog, kHolidayImport).isEnabled());
    Click(dialog, kHolidayCancel);
}

TEST_F(HolidayImportTest, ADayMovedToTheOtherSideIsImportedThere) {
    pages::HolidayImportDialog& dialog = OpenDialog();
    In<QComboBox>(dialog, kHolidayOffList).setCurrentIndex(1);
    In<QComboBox>(dialog, kHolidayWorkList).setCurrentIndex(WorkListItem(2));
    auto& workDays = In<QListWidget>(dialog, kHolidayWorkDays);
    const QString moved = workDays.item(0)->text();
    workDays.item(0)->setSelected(true);
    Click(dialog, kHolidayToOff);
    EXPECT_EQ(workDays.count(), static_cast<int>(Days2026(DayKind::Work).size()) - 1);
    EXPECT_FALSE(In<QListWidget>(dialog, kHolidayOffDays).findItems(moved, Qt::MatchExactly).isEmpty());
    EXPECT_TRUE(Contains(dialog.PreviewLines(), moved.left(5))) << Joined(dialog.PreviewLines());
    ASSERT_EQ(dialog.Plan().lists.size(), 2u);
    EXPECT_EQ(dialog.Plan().lists[0].dates.size(), Days2026(DayKind::Off).size() + 1);

    // The same list for both kinds cannot be written.
    In<QComboBox>(dialog, kHolidayOffList).setCurrentIndex(0);
    In<QComboBox>(dialog, kHolidayWorkList).setCurrentIndex(WorkListItem(0));
    EXPECT_FALSE(In<QPushButton>(dialog, kHolidayImport).isEnabled());
    EXPECT_TRUE(Contains(dialog.PreviewLines(), "不能导入同一个日期表")) << Joined(dialog.PreviewLines());
    Click(dialog, kHolidayCancel);
    EXPECT_EQ(HistoryEntries(), 0u);
}

TEST_F(HolidayImportTest, CheckOnlyWritesNothingAndTheFindingsNameTheDifferences) {
    const auto before = testsupport::ReadFileBytes(card / "SDATE02.DAT");
    pages::HolidayImportDialog& dialog = OpenDialog();
    In<QComboBox>(dialog, kHolidayOffList).setCurrentIndex(1);
    Click(dialog, kHolidayCheckOnly);
    Overview().WaitForWork();
    EXPECT_EQ(testsupport::ReadFileBytes(card / "SDATE02.DAT"), before);
    EXPECT_EQ(HistoryEntries(), 0u);
    const QStringList findings = FindingTexts();
    EXPECT_TRUE(Contains(findings, "SDATE02.DAT 12-25")) << Joined(findings);  // listed, but no holiday
    EXPECT_TRUE(Contains(findings, "SDATE02.DAT 01-01")) << Joined(findings);  // a holiday not listed
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << Joined(dialogs.Messages());
}

TEST_F(HolidayImportTest, ACalendarFileIsReadAndABadOneRefusedWithItsLine) {
    testsupport::TempFolder files;
    const std::string good = files / "holidays.ics";
    const std::string bad = files / "bad.ics";
    const std::string calendar =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
        "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270101\r\nSUMMARY:元旦\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nDTSTART:20270105T090000\r\nSUMMARY:会议\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270207\r\nSUMMARY:补班\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n";
    testsupport::WriteFileBytes(good, std::vector<std::uint8_t>(calendar.begin(), calendar.end()));
    const std::string broken =
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270230\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    testsupport::WriteFileBytes(bad, std::vector<std::uint8_t>(broken.begin(), broken.end()));

    pages::HolidayImportDialog& dialog = OpenDialog();
    dialogs.AnswerOpenFile(QString::fromStdString(good));
    Click(dialog, kHolidayFile);
    EXPECT_EQ(In<QComboBox>(dialog, kHolidaySource).currentText(), "holidays.ics");
    EXPECT_EQ(In<QComboBox>(dialog, kHolidayYear).currentText(), "2027");
    EXPECT_EQ(In<QLabel>(dialog, kHolidayNotes).text(), "忽略 1 个非全天事件");
    EXPECT_EQ(In<QListWidget>(dialog, kHolidayOffDays).count(), 1);
    EXPECT_EQ(In<QListWidget>(dialog, kHolidayWorkDays).count(), 1);
    EXPECT_EQ(In<QListWidget>(dialog, kHolidayWorkDays).item(0)->text(), "02-07 补班");

    dialogs.AnswerOpenFile(QString::fromStdString(bad));
    Click(dialog, kHolidayFile);
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(dialogs.Messages().front(), "bad.ics 不能导入：第 3 行：日期无效，或者日历上没有这一天。");
    EXPECT_EQ(In<QComboBox>(dialog, kHolidaySource).currentText(), "holidays.ics")
        << "the days shown before stay";
    EXPECT_EQ(In<QListWidget>(dialog, kHolidayOffDays).count(), 1);

    // The built-in year is still there to go back to, and the file after it.
    In<QComboBox>(dialog, kHolidaySource).setCurrentIndex(1);
    emit In<QComboBox>(dialog, kHolidaySource).activated(1);
    EXPECT_EQ(In<QComboBox>(dialog, kHolidayYear).currentText(), "2026");
    Click(dialog, kHolidayCancel);
    EXPECT_EQ(HistoryEntries(), 0u);
}

TEST_F(HolidayImportTest, AListChangedAfterThePreviewIsNotWrittenAndThePreviewIsMadeAgain) {
    pages::HolidayImportDialog& dialog = OpenDialog();
    In<QComboBox>(dialog, kHolidayOffList).setCurrentIndex(1);
    // Another program empties SDATE02 meanwhile.
    testsupport::WriteFileBytes(card / "SDATE02.DAT", {});
    dialogs.AnswerConfirm(true);  // 12-25 goes, as the preview said
    Click(dialog, kHolidayImport);
    ASSERT_NE(Overview().HolidayDialog(), nullptr) << "the dialog stays open";
    EXPECT_TRUE(Contains(dialogs.Messages(), "在预览之后被其他程序修改了")) << Joined(dialogs.Messages());
    EXPECT_EQ(testsupport::ReadFileBytes(card / "SDATE02.DAT"), std::vector<std::uint8_t>{});
    EXPECT_FALSE(Contains(dialog.PreviewLines(), "删除")) << "the list is empty now: nothing to remove";
    Click(dialog, kHolidayCancel);
}

}  // namespace

// The dialog on its own, over a file system whose writes fail: the error is shown, nothing is
// said to be imported, and the lists keep their bytes.
TEST(HolidayImportDialog, AWriteThatFailsSaysSoAndLeavesTheLists) {
    testsupport::TempFolder card;
    testsupport::TempFolder history;
    WriteSampleCard(card.path());
    const auto before = testsupport::ReadFileBytes(card / "SDATE02.DAT");
    testsupport::FaultyFileSystem fs;
    testing_support::ScriptedDialogs dialogs;
    pages::HolidayImportDialog dialog(dialogs, fs, card.path(),
                                      core::history::WriteRecorder(fs, history.path()));
    ui::RequireControl<QComboBox>(&dialog, kHolidayOffList).setCurrentIndex(1);
    fs.Reset();
    fs.FailCall(0, core::FileErrorCause::DiskFull, testsupport::IoCall::Write);
    dialogs.AnswerConfirm(true);  // 12-25 goes
    dialog.Import();
    EXPECT_FALSE(dialog.Imported());
    ASSERT_EQ(dialogs.FileErrors().size(), 1u);
    EXPECT_EQ(dialogs.FileErrors().front().cause(), core::FileErrorCause::DiskFull);
    EXPECT_FALSE(Contains(dialogs.Messages(), "节假日已导入")) << Joined(dialogs.Messages());
    EXPECT_EQ(testsupport::ReadFileBytes(card / "SDATE02.DAT"), before);
}

}  // namespace overviewtest
