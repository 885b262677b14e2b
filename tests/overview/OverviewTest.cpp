/*
 * Tests for the card overview tab: where it sits among the tabs, the timer table with its sorting,
 * filters and separate window, the findings list, double-click jumps to the editing pages,
 * re-reading the card, the day picker, the PDF report and the control ids. Each test works through
 * the fixture's window and the scripted dialogs: answers are queued first, then a control is
 * clicked, and WaitForWork is called before results that the page produces after the click.
 * Expected timer rows come from kSampleRows and are picked by index, so the order of the indexes
 * is the table order a test expects.
 */
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>

#include "OverviewFixture.h"
#include "QtPrinters.h"
#include "core/check/CardCheck.h"
#include "core/fs/FileSystem.h"
#include "core/schedule/ScheduleFile.h"
#include "pages/overview/CardOverview.h"
#include "pages/overview/DayView.h"
#include "pages/overview/OverviewIds.h"
#include "pages/overview/TimerTableView.h"
#include "pages/overview/WeekView.h"
#include "support/TempFolder.h"

namespace overviewtest {
namespace {

using namespace pages::overview_ids;

// Clicks, then double-clicks, at the centre of the row's first cell. visualRect gives an invalid
// rect when the row is not on screen, and the ASSERT then ends only this helper, so the calling
// test carries on with a recorded failure.
void DoubleClickRow(QAbstractItemView& view, int row) {
    const QRect cell = view.visualRect(view.model()->index(row, 0));
    ASSERT_TRUE(cell.isValid()) << "row " << row << " is not on screen";
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Every file of the card, byte for byte.
std::vector<std::optional<std::vector<std::uint8_t>>> CardBytes(const std::string& folder) {
    // One entry per id of AllCardFiles, in that order. An absent file is kept as nullopt, so
    // comparing two snapshots also catches a file that was created or removed, not just changed
    // bytes.
    std::vector<std::optional<std::vector<std::uint8_t>>> bytes;
    for (const auto& id : core::AllCardFiles()) {
        bytes.push_back(testsupport::ReadFileBytes(core::CardFilePath(folder, id.kind, id.program)));
    }
    return bytes;
}

// Runs pdftotext with -layout and "-" as the output, so the text comes back on standard output. It
// waits with no time limit (-1). A failed start or a nonzero exit gives an empty string, which the
// report test then fails on.
QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(-1) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The sample card's five timers as the table shows them, in card order: SCH01's three, SCH02's one
// and SPSCH02's one. Each field is separated by '|'.
const char* const kSampleRows[] = {
    "SCH01.DAT|1|音乐定时|08:00:00|09:00:00|一二三四五|1|全部||内存|a.mp3、b.mp3",
    "SCH01.DAT|2|收音定时|10:00:00|11:00:00|一二三四五|1|全部|90.1MHz||",
    "SCH01.DAT|3|电源定时|10:00:00|10:30:00|一二三四五|1|全部|||",
    "SCH02.DAT|1|电源定时|06:00:00|06:05:00|一二三四五六日|1|全部|||",
    "SPSCH02.DAT|1|音乐定时|09:00:00|12:00:00|—|1|全部||内存|c.mp3",
};

// Turns indexes into the expected rows of kSampleRows. For example, {1, 2, 4, 0, 3} is the table
// sorted by start time, latest first.
QStringList SampleRows(std::initializer_list<int> rows) {
    QStringList texts;
    for (int row : rows) texts << QString::fromUtf8(kSampleRows[row]);
    return texts;
}

// Page 3 is the overview. The loop checks that pages 0 to 2 are hidden once it is shown.
TEST_F(OverviewTest, IsTheFourthTabAfterTheThreeOfBefore) {
    QTabBar& bar = window->Tabs().Bar();
    ASSERT_EQ(bar.count(), 6);  // the bulk editing and plan tabs come after it
    EXPECT_EQ(bar.tabText(3), QStringLiteral("全卡总览"));
    EXPECT_NE(qobject_cast<pages::OverviewPage*>(window->Page(3)), nullptr);
    ShowOverview();
    EXPECT_TRUE(window->Page(3)->isVisible());
    for (int tab = 0; tab < 3; ++tab) EXPECT_FALSE(window->Page(tab)->isVisible()) << tab;
    // The page fits the window's fixed frame.
    EXPECT_TRUE(window->Tabs().rect().contains(window->Page(3)->geometry()));
    // Only direct children are checked, and their geometry is in the page's own coordinates, so it
    // is compared with the page's rect and not its geometry.
    for (const QWidget* control : window->Page(3)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(window->Page(3)->rect().contains(control->geometry()))
            << control->metaObject()->className();
    }
}

TEST_F(OverviewTest, StartsWithTheFolderLastOpenedOnAPageAndListsEveryTimer) {
    // Before any folder is opened, Overview() is null and the table is empty.
    ShowOverview();
    EXPECT_EQ(Overview().Overview(), nullptr) << "nothing to show before a folder is opened";
    EXPECT_TRUE(TableRows().isEmpty());

    // A folder opened on the general page carries over to the overview: its path fills kFolder and
    // all five sample timers are listed.
    OpenCardOnGeneralPage();
    ShowOverview();
    EXPECT_EQ(Control<QLineEdit>(kFolder).text(), QString::fromStdString(card.path()));
    EXPECT_EQ(TableRows(), SampleRows({0, 1, 2, 3, 4}));
}

TEST_F(OverviewTest, TableSortsFiltersAndNamesTheMusicFiles) {
    OpenCardOnGeneralPage();
    ShowOverview();
    auto& table = Control<QTableView>(kTimerTable);
    // Column 10 holds the music files. Its tooltip puts each file on its own line, while the cell
    // joins them with "、".
    const QModelIndex music = table.model()->index(0, 10);
    EXPECT_EQ(music.data(Qt::ToolTipRole).toString(), QStringLiteral("a.mp3\nb.mp3"));

    // The same table in a window of its own, which a person can resize and maximise.
    auto* tableView = Overview().findChild<pages::TimerTableView*>();
    // The separate window must show the same number of rows. Unequal minimum and maximum widths
    // are what make it resizable.
    pages::TimerTableView* own = tableView->OpenInWindow();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isWindow());
    EXPECT_NE(own->maximumWidth(), own->minimumWidth());
    auto* ownTable = own->findChild<QTableView*>();
    ASSERT_NE(ownTable, nullptr);
    EXPECT_EQ(ownTable->model()->rowCount(), table.model()->rowCount());
    own->close();

    // Worked order: rows 1 and 2 both start at 10:00 and keep card order, then row 4 at 09:00, row
    // 0 at 08:00 and row 3 at 06:00, which gives {1, 2, 4, 0, 3}.
    table.sortByColumn(3, Qt::DescendingOrder);  // start, latest first; ties keep card order
    EXPECT_EQ(TableRows(), SampleRows({1, 2, 4, 0, 3}));
    // Sorting by column 0 again brings back card order, which each filter's expected rows assume.
    table.sortByColumn(0, Qt::AscendingOrder);

    struct Filter {
        int choice;
        std::initializer_list<int> rows;
    };
    // Each filter choice is paired with the rows it leaves. Choice 3 leaves none, and the last
    // pair goes back to index 0 and checks that all five rows return.
    for (const Filter& filter :
         {Filter{1, {0, 1, 2}}, Filter{2, {3}}, Filter{3, {}}, Filter{6, {4}}, Filter{0, {0, 1, 2, 3, 4}}}) {
        SCOPED_TRACE(filter.choice);
        Control<QComboBox>(kProgramFilter).setCurrentIndex(filter.choice);
        EXPECT_EQ(TableRows(), SampleRows(filter.rows));
    }
}

TEST_F(OverviewTest, FindingsListShowsWhatTheCheckFinds) {
    // The folder answer is queued before kOpenFolder is clicked, so the folder dialog returns the
    // sample card.
    dialogs.AnswerFolder(QString::fromStdString(card.path()));
    ShowOverview();
    QTest::mouseClick(&Control<QPushButton>(kOpenFolder), Qt::LeftButton);
    Overview().WaitForWork();

    // The expected list comes from running CheckCardFolder directly and formatting each finding
    // with FindingText. The comparison is exact, order included.
    const auto findings = core::CheckCardFolder(core::SystemFileSystem(), card.path());
    ASSERT_TRUE(findings.ok());
    ASSERT_FALSE(findings->empty());
    QStringList expected;
    for (const core::Finding& finding : *findings) expected << pages::FindingText(finding);
    EXPECT_EQ(FindingTexts(), expected);
    // Exactly one finding names 12-25 held in both SDATE02 and SDATE03.
    EXPECT_TRUE(FindingTexts().filter(QStringLiteral("SDATE02.DAT 12-25、SDATE03.DAT")).size() == 1)
        << FindingTexts().join(QLatin1Char('\n')).toStdString();
    const auto& list = Control<QListWidget>(kFindings);
    // Every finding row carries an icon.
    for (int row = 0; row < list.count(); ++row) EXPECT_FALSE(list.item(row)->icon().isNull()) << row;
}

TEST_F(OverviewTest, DoubleClickingAFindingOpensItsPageReadyToEdit) {
    OpenCardOnGeneralPage();
    ShowOverview();
    // A copy: showing the tab again reads the card afresh.
    const std::vector<core::Finding> findings = Overview().Overview()->findings;
    auto& list = Control<QListWidget>(kFindings);

    // A finding on a later timer of the general schedule: the general page at that timer.
    const auto onTimer = std::find_if(findings.begin(), findings.end(), [](const core::Finding& f) {
        return f.file == "SCH01.DAT" && f.timer.value_or(0) >= 2;
    });
    ASSERT_NE(onTimer, findings.end());
    // The row number is the finding's position in the copied vector, which relies on the list
    // showing findings in that order.
    DoubleClickRow(list, static_cast<int>(onTimer - findings.begin()));
    EXPECT_EQ(window->Tabs().Bar().currentIndex(), 0);
    const auto& general = static_cast<pages::SchedulePage*>(window->Page(0))->editor();
    EXPECT_EQ(general.saveFolder(), card.path());
    EXPECT_EQ(general.program(), 0);
    // The editor's timer index counts from zero, while the finding's timer counts from one.
    EXPECT_EQ(general.timerIndex(), static_cast<std::uint32_t>(*onTimer->timer - 1));
    // SCH01's timers 2 and 3 both start at 10:00, so start hour 10 holds for either of them.
    EXPECT_EQ(general.record().startHour, 10);

    // A finding on a date list: the date page with that list.
    ShowOverview();
    const auto onDates = std::find_if(findings.begin(), findings.end(),
                                      [](const core::Finding& f) { return f.file == "SDATE02.DAT"; });
    ASSERT_NE(onDates, findings.end());
    DoubleClickRow(list, static_cast<int>(onDates - findings.begin()));
    EXPECT_EQ(window->Tabs().Bar().currentIndex(), 2);
    const auto& dates = static_cast<pages::SpecialDatePage*>(window->Page(2))->Editor();
    EXPECT_EQ(dates.SaveFolder(), card.path());
    // SDATE02 is list 1 and holds two dates, as the report test's "2个日期" line also expects.
    EXPECT_EQ(dates.Program(), 1);
    EXPECT_EQ(dates.Dates().size(), 2u);
}

TEST_F(OverviewTest, DoubleClickingATimerOpensItOnItsPage) {
    OpenCardOnGeneralPage();
    ShowOverview();
    // Row 4 in card order is the SPSCH02 timer. It opens page 1 with program 1 and timer index 0,
    // and its 09:00 to 12:00 span gives end hour 12.
    DoubleClickRow(Control<QTableView>(kTimerTable), 4);  // SPSCH02.DAT timer 1
    EXPECT_EQ(window->Tabs().Bar().currentIndex(), 1);
    const auto& special = static_cast<pages::SchedulePage*>(window->Page(1))->editor();
    EXPECT_EQ(special.saveFolder(), card.path());
    EXPECT_EQ(special.program(), 1);
    EXPECT_EQ(special.timerIndex(), 0u);
    EXPECT_EQ(special.record().endHour, 12);
}

TEST_F(OverviewTest, ReadsTheCardAgainWhenShownOrRefreshed) {
    OpenCardOnGeneralPage();
    ShowOverview();
    const std::string sch02 = core::CardFilePath(card.path(), core::CardFileKind::GeneralSchedule, 1);
    core::TimerData later;
    later.record.mode = core::kPowerTimer;
    later.record.startHour = 7;
    later.record.endHour = 8;
    // The timer is added to SCH02 outside the page, so only a fresh read of the card can show it.
    ASSERT_TRUE(core::AppendTimer(core::SystemFileSystem(), sch02, later).ok());

    // Moving to tab 2 and back to the overview makes the page read the card again, so the sixth
    // row appears.
    window->Tabs().Bar().setCurrentIndex(2);
    ShowOverview();
    EXPECT_EQ(TableRows().size(), 6);

    // Index 1 here is the added timer. The rows that remain include SCH02's 06:00 timer, so that
    // timer was not the one removed.
    ASSERT_TRUE(core::DeleteTimer(core::SystemFileSystem(), sch02, 1).ok());
    // Refresh reads the card again without switching tabs, and its result is checked only after
    // WaitForWork.
    QTest::mouseClick(&Control<QPushButton>(kRefresh), Qt::LeftButton);
    Overview().WaitForWork();
    EXPECT_EQ(TableRows(), SampleRows({0, 1, 2, 3, 4}));
}

TEST_F(OverviewTest, DayPickerSaysWhatRunsThatDay) {
    // SDATE05's days ring nothing: SPSCH05 is there without timers.
    testsupport::WriteFileBytes(card / "SPSCH05.DAT", core::SilentProgramFile(4));
    testsupport::WriteFileBytes(card / "SDATE05.DAT", {7, 1});
    OpenCardOnGeneralPage();
    ShowOverview();
    auto& calendar = Control<QCalendarWidget>(kCalendar);
    const auto& text = Control<QLabel>(kDayText);
    const auto& view = *Overview().findChild<pages::DayView*>();
    struct Day {
        QDate date;
        QStringList said;
        int timers;  // bars' timers in the one-day picture
        QColor mark;  // the calendar's mark of the day
        QString firstTimer;  // the first line of the day's timers
    };
    const Day days[] = {
        {QDate(2024, 7, 1), {QStringLiteral("7月1日 静音"), QStringLiteral("SPSCH05.DAT"), QStringLiteral("不响铃")}, 0,
         pages::DateListColour(4), QString()},
        // 2024-12-25 is in SDATE02 and SDATE03.
        {QDate(2024, 12, 25), {QStringLiteral("SDATE02.DAT、SDATE03.DAT"), QStringLiteral("不能确定")}, 0,
         pages::ConflictColour(), QString()},
        {QDate(2024, 5, 1), {QStringLiteral("5月1日"), QStringLiteral("特殊时程"), QStringLiteral("SPSCH02.DAT")}, 1,
         pages::DateListColour(1), QStringLiteral("09:00:00-12:00:00 音乐定时 c.mp3")},
        // A Monday and a Sunday without special dates: the general program's timers of that day.
        {QDate(2024, 5, 6),
         {QStringLiteral("一般时程"), QStringLiteral("SCH01.DAT"), QStringLiteral("3 个定时")},
         3, QColor(), QStringLiteral("08:00:00-09:00:00 音乐定时 a.mp3、b.mp3")},
        {QDate(2024, 5, 5), {QStringLiteral("一般时程"), QStringLiteral("0 个定时")}, 0, QColor(), QString()},
    };
    // Each day is checked in four ways: the words in the day text, the number of bars in the week
    // view, the day view's mark, and the calendar's background for that date.
    for (const Day& day : days) {
        SCOPED_TRACE(day.date.toString(Qt::ISODate).toStdString());
        calendar.setSelectedDate(day.date);
        for (const QString& part : day.said)
            EXPECT_TRUE(text.text().contains(part)) << text.text().toStdString();
        EXPECT_EQ(static_cast<int>(Control<pages::WeekView>(kDayView).Timers().size()), day.timers);
        EXPECT_EQ(view.MarkOf(day.date), day.mark);
        // A day with no mark is expected to have a black background in the calendar's text format.
        EXPECT_EQ(calendar.dateTextFormat(day.date).background().color(),
                  day.mark.isValid() ? day.mark : QColor(Qt::black));
        // The timer lines match the bar count. value(0) gives an empty string when there are no
        // lines, which matches the empty firstTimer.
        EXPECT_EQ(view.TimerLines().size(), day.timers);
        EXPECT_EQ(view.TimerLines().value(0), day.firstTimer);
    }
    // The selected date is still 2024-05-05, a Sunday. SCH01 rings nothing on that day, but SCH02
    // runs every day, so one timer shows.
    Control<QComboBox>(kDayProgram).setCurrentIndex(1);  // SCH02: every day
    EXPECT_TRUE(text.text().contains(QStringLiteral("SCH02.DAT"))) << text.text().toStdString();
    EXPECT_EQ(Control<pages::WeekView>(kDayView).Timers().size(), 1u);
}

TEST_F(OverviewTest, ReportHoldsTheWholeCardAndTheCardStaysAsItWas) {
    OpenCardOnGeneralPage();
    ShowOverview();
    // A snapshot of the card taken before the export, to prove that the export writes nothing to
    // it.
    const auto before = CardBytes(card.path());
    testsupport::TempFolder out;
    // Typed without its extension, as people do.
    const QString typed = QString::fromStdString(out / "card");
    // The report is expected at the typed name with ".pdf" added.
    const QString path = typed + QStringLiteral(".pdf");
    // The answers are used in order: the school name, then the save path, then "no" to opening the
    // report.
    dialogs.AnswerText(QStringLiteral("第一实验小学"));
    dialogs.AnswerSaveFile(typed);
    dialogs.AnswerConfirm(false);  // not opened now
    QTest::mouseClick(&Control<QPushButton>(kExport), Qt::LeftButton);
    Overview().WaitForWork();
    EXPECT_EQ(dialogs.SaveFileTitles(), QStringList{QStringLiteral("导出报告")});
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    ASSERT_EQ(dialogs.Questions().size(), 1);
    EXPECT_TRUE(dialogs.Questions().front().startsWith(QStringLiteral("报告已保存到 ") + QDir::toNativeSeparators(path)))
        << dialogs.Questions().front().toStdString();
    EXPECT_EQ(CardBytes(card.path()), before) << "the overview never writes the card";

    const auto pdf = testsupport::ReadFileBytes(path.toStdString());
    ASSERT_TRUE(pdf.has_value());
    // min keeps a file shorter than five bytes from reading past its end before the "%PDF-" check.
    EXPECT_EQ(std::string(pdf->begin(), pdf->begin() + std::min<std::size_t>(pdf->size(), 5)), "%PDF-");
#ifdef _WIN32
    // Windows has no pdftotext to read the report back; its text is compared on Linux.
    GTEST_SKIP() << "the report's text is read back with pdftotext, which only the Linux builds have";
#endif
    // pdftotext breaks long lines at will: compare without the spaces it puts in.
    const QString text = PdfText(path).remove(QLatin1Char(' '));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext could not read " << path.toStdString();
    const auto findings = Overview().Overview()->findings;
    QStringList expected = {QStringLiteral("第一实验小学全卡总览报告"),
                            QStringLiteral("SCH01.DAT第一组程序"),
                            QStringLiteral("SPSCH02.DAT第二组程序"),
                            QStringLiteral("08:00:00"),
                            QStringLiteral("90.1MHz"),
                            QStringLiteral("a.mp3、b.mp3"),
                            QStringLiteral("特殊日期"),
                            QStringLiteral("12月"),
                            QStringLiteral("SDATE02.DAT：2个日期，这些日子运行SPSCH02.DAT第二组程序"),
                            QStringLiteral("检查结果")};
    // Each finding adds only the first eight characters of its message, with spaces removed, to
    // the text sought.
    for (const core::Finding& finding : findings)
        expected << QString::fromUtf8(finding.message).remove(QLatin1Char(' ')).left(8);
    for (const QString& part : expected) EXPECT_TRUE(text.contains(part)) << part.toStdString();
}

TEST_F(OverviewTest, ReportQuestionCancelledOrRefusedWritesNothing) {
    OpenCardOnGeneralPage();
    ShowOverview();
    testsupport::TempFolder out;
    // Cancelling the name stops the export before any save dialog is shown.
    dialogs.AnswerText(std::nullopt);  // no name: nothing more is asked
    QTest::mouseClick(&Control<QPushButton>(kExport), Qt::LeftButton);
    EXPECT_TRUE(dialogs.SaveFileTitles().isEmpty());
    dialogs.AnswerText(QStringLiteral("第一实验小学"));
    // A name is given but the save dialog is cancelled: no file, no message and no question.
    dialogs.AnswerSaveFile(std::nullopt);
    QTest::mouseClick(&Control<QPushButton>(kExport), Qt::LeftButton);
    Overview().WaitForWork();
    EXPECT_TRUE(out.Entries().empty());
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_TRUE(dialogs.Questions().isEmpty()) << "nothing written, nothing to open";

    // A path inside a folder that does not exist makes the write fail. The failure is reported
    // with that path, and no open question is asked.
    const QString missing = QString::fromStdString(out / "no-such-folder/card.pdf");
    dialogs.AnswerText(QStringLiteral("第一实验小学"));
    dialogs.AnswerSaveFile(missing);
    QTest::mouseClick(&Control<QPushButton>(kExport), Qt::LeftButton);
    Overview().WaitForWork();
    EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("报告无法写入：%1").arg(missing)});
    EXPECT_TRUE(dialogs.Questions().isEmpty());
    // The name given is offered again the next time, as the school stays the same.
    EXPECT_EQ(dialogs.TextsOffered().back(), QStringLiteral("第一实验小学"));
    EXPECT_TRUE(out.Entries().empty());
}

TEST_F(OverviewTest, EveryControlCarriesANewId) {
    ShowOverview();  // the page makes its controls when first shown
    // All eighteen ids must be at least 2000, and Control is expected to find each one without
    // throwing.
    const int ids[] = {kFolder,   kOpenFolder,    kRefresh,    kExport,   kProgress,     kImportHolidays,
                       kViews,    kProgramFilter, kTimerTable, kTableWindow, kFindings, kWeekProgram,
                       kWeekView, kCalendar,      kDayProgram, kDayText,  kDayView,      kDayTimers};
    for (int id : ids) {
        SCOPED_TRACE(id);
        EXPECT_GE(id, 2000);
        EXPECT_NO_THROW(Control<QWidget>(id));
    }
}

}  // namespace
}  // namespace overviewtest
