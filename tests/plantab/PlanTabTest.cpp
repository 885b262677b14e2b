// The plan tab through the real main window: the reference school's plan opened or entered part
// by part, written onto a card, and the card's files compared byte for byte with what the core's
// plan write (tavrel-card plan write) makes of the same plan; a plan with a mistake writes
// nothing and names its place; the calendar tells what rings on a day.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <set>
#include <stdexcept>

#include "../ui/FocusHelpers.h"
#include "ScriptedDialogs.h"
#include "app/MainWindow.h"
#include "core/card/CardFiles.h"
#include "core/cardjson/CardImage.h"
#include "core/fs/FileSystem.h"
#include "core/plan/PlanCard.h"
#include "core/plan/PlanPreview.h"
#include "core/plan/PlanReader.h"
#include "pages/plan/PlanIds.h"
#include "pages/plan/YearCalendar.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"
#include "tests/plan/PlanFixture.h"

namespace {

using namespace pages::plan_ids;
using pages::PlanPage;

// Fixture for the plan tab tests: each test gets a fresh main window over the real file system and
// scripted dialogs that answer from queues. A test queues each answer before the click that asks
// for it. The card, the reference card, the plan folder and the history folder are temporary
// folders of their own for each test.
class PlanTabTest : public ::testing::Test {
protected:
    // The window must be shown active before its tabs are used; processEvents lets the switch to
    // tab index 5 take effect before any control is looked up.
    void SetUp() override {
        window = std::make_unique<MainWindow>(dialogs, core::SystemFileSystem());
        ASSERT_TRUE(ShowActive(window.get()));
        window->Tabs().Bar().setCurrentIndex(5);
        QApplication::processEvents();
    }
    // Every queued answer must have been taken by the end; one left over means a click did not
    // open the dialog the test expected.
    void TearDown() override { EXPECT_TRUE(dialogs.AllAnswersUsed()); }

    PlanPage& Page() { return window->PlanPage(); }

    // Returns the first of the page's widgets of type W whose "controlId" property equals id, and
    // throws with the id named when none has it. A widget without the property reads 0, so id 0
    // would match any untagged widget of that type.
    template <class W>
    W& Control(int id) {
        for (W* control : Page().findChildren<W*>()) {
            if (control->property("controlId").toInt() == id) return *control;
        }
        throw std::logic_error("no plan control " + std::to_string(id));
    }
    void Click(int id) { QTest::mouseClick(&Control<QPushButton>(id), Qt::LeftButton); }
    // setCurrentIndex alone does not emit activated, which Qt sends only for a person's choice, so
    // it is emitted by hand for the page to react as it would to a pick.
    void Choose(int id, const QString& text) {
        QComboBox& combo = Control<QComboBox>(id);
        const int at = combo.findText(text);
        ASSERT_GE(at, 0) << text.toStdString();
        combo.setCurrentIndex(at);
        emit combo.activated(at);
    }
    // Writes the cell the way an edit does: the existing item's text is changed, or a new item is
    // set where the cell had none. Either way the table sees an item change.
    void Type(int id, int row, int column, const QString& text) {
        QTableWidget& table = Control<QTableWidget>(id);
        ASSERT_LT(row, table.rowCount());
        // As a person types into a cell: the cell's item changes.
        if (QTableWidgetItem* item = table.item(row, column)) {
            item->setText(text);
        } else {
            table.setItem(row, column, new QTableWidgetItem(text));
        }
    }

    // The school's plan saved where the tab opens it, and opened with its button.
    void OpenSchool() {
        // The fixture text goes to planFile as raw bytes, and its path is queued for the open-file
        // question the Open button asks.
        testsupport::WriteFileBytes(planFile, {plantest::SchoolText().begin(), plantest::SchoolText().end()});
        dialogs.AnswerOpenFile(QString::fromStdString(planFile));
        Click(kOpen);
    }
    void OpenCard() {
        // The card starts as an empty temporary folder; the path is queued for the folder browser
        // that kOpenFolder opens.
        dialogs.AnswerFolder(QString::fromStdString(card.path()));
        Click(kOpenFolder);
    }

    // The card files as `tavrel-card plan write` makes them of the school's plan on an empty card.
    std::vector<std::optional<std::vector<std::uint8_t>>> CoreWrite() {
        core::FileSystem& fs = core::SystemFileSystem();
        const core::plan::PreparedPlan prepared = core::plan::PreparePlan(plantest::SchoolText(), fs, ".");
        EXPECT_FALSE(prepared.error);
        // The reference card's current image is combined with the compiled plan and its general
        // settings into the image the write is given.
        const auto current = core::cardjson::ReadCardImage(fs, reference.path());
        EXPECT_TRUE(current.ok());
        core::history::WriteRecorder recorder(fs);
        const auto report = core::plan::WritePlan(
            fs, reference.path(), core::plan::PlanImage(prepared.compiled, prepared.plan.general, *current),
            plantest::SchoolText(), false, recorder);
        EXPECT_FALSE(report.failure);
        // Returned in AllCardFiles order, the same order as Files(card.path()), so index k names
        // the same file in both.
        return Files(reference.path());
    }
    // One slot per card file in AllCardFiles order, holding what ReadFileBytes gives; the tests
    // read an empty slot as a file that was not written.
    static std::vector<std::optional<std::vector<std::uint8_t>>> Files(const std::string& folder) {
        std::vector<std::optional<std::vector<std::uint8_t>>> files;
        for (const core::CardFileId id : core::AllCardFiles())
            files.push_back(testsupport::ReadFileBytes(core::CardFilePath(folder, id.kind, id.program)));
        return files;
    }
    // Compares every card file with the core's result and names the file on a mismatch. Then it
    // checks that program 0's general schedule exists and program 1's does not, so two all-empty
    // cards cannot pass as equal.
    void ExpectTheSchoolsCard() {
        const auto made = Files(card.path());
        const auto expected = CoreWrite();
        ASSERT_EQ(made.size(), expected.size());
        for (std::size_t k = 0; k < made.size(); ++k) {
            const core::CardFileId id = core::AllCardFiles()[k];
            EXPECT_EQ(made[k], expected[k]) << core::CardFileName(id.kind, id.program);
        }
        EXPECT_TRUE(made[core::CardFileIndex({core::CardFileKind::GeneralSchedule, 0})]);
        EXPECT_FALSE(made[core::CardFileIndex({core::CardFileKind::GeneralSchedule, 1})]);
    }

    testsupport::TempFolder history;
    // Points TAVREL_HISTORY at the history folder for the fixture's life. Members are destroyed in
    // reverse order, so the window goes before the variable is restored and the folders are
    // removed.
    testsupport::ScopedEnvironment environment{"TAVREL_HISTORY", history.path()};
    testsupport::TempFolder card;
    testsupport::TempFolder reference;
    testsupport::TempFolder plans;
    // Initialized after plans because it is declared after it, and it is built from that folder's
    // path.
    std::string planFile = plans / "school.json";
    // Declared before window, so the dialogs the window was given in SetUp outlive it.
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

// Walks every widget under the page and keeps only the standalone controls. Each of those must
// carry a distinct controlId in [3200, 3300). More than 60 ids are required, so a page that built
// few controls fails as well.
TEST_F(PlanTabTest, IsTheSixthTabWithEveryControlTagged) {
    EXPECT_EQ(window->Tabs().Bar().tabText(5), QStringLiteral("作息方案"));
    ASSERT_TRUE(Page().Built());
    std::set<int> ids;
    for (QWidget* control : Page().findChildren<QWidget*>()) {
        const bool isControl = qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control) ||
                               qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control) ||
                               qobject_cast<QAbstractSpinBox*>(control) ||
                               qobject_cast<QGroupBox*>(control) || qobject_cast<QTabWidget*>(control) ||
                               qobject_cast<QAbstractItemView*>(control) ||
                               qobject_cast<pages::YearCalendar*>(control);
        // The parts of a compound control (a spin box's line, a table's header) are the control's.
        bool part = qobject_cast<QHeaderView*>(control) != nullptr;
        // A widget counts as a part when it is a header, or when a spin box, combo box, item view
        // or tab bar lies between it and the page.
        for (QWidget* up = control->parentWidget(); up && up != &Page(); up = up->parentWidget()) {
            part = part || qobject_cast<QAbstractSpinBox*>(up) || qobject_cast<QComboBox*>(up) ||
                   qobject_cast<QAbstractItemView*>(up) || qobject_cast<QTabBar*>(up);
        }
        // Widgets placed directly in a tab bar, such as its scroll buttons, are skipped as well.
        if (!isControl || part || qobject_cast<QTabBar*>(control->parentWidget())) continue;
        const int id = control->property("controlId").toInt();
        // An untagged control reads 0 here and fails.
        EXPECT_GE(id, 3200) << control->metaObject()->className();
        EXPECT_LT(id, 3300) << control->metaObject()->className();
        // insert reports false for an id already seen, so a duplicate id is named.
        EXPECT_TRUE(ids.insert(id).second) << id;
    }
    EXPECT_GT(ids.size(), 60u);
}

TEST_F(PlanTabTest, TheSchoolsPlanOpenedAndWrittenIsWhatThePlanWriteMakes) {
    // Opening the school's file fills the name and the year and leaves no problems listed.
    OpenSchool();
    EXPECT_EQ(Control<QLineEdit>(kName).text(), QStringLiteral("第一实验小学 2026 年作息"));
    EXPECT_EQ(Control<QSpinBox>(kYear).value(), 2026);
    EXPECT_TRUE(Page().ProblemTexts().isEmpty());
    OpenCard();
    // The preview names what changes before anything is written.
    EXPECT_TRUE(Page().PreviewTexts().filter(QStringLiteral("SCH01 第一组程序")).size() > 0);
    EXPECT_TRUE(Page().PreviewTexts().contains(QStringLiteral(
        "不动的文件：SCH02.DAT、SCH03.DAT、SCH04.DAT、SPSCH05.DAT、SPSCH06.DAT、SDATE05.DAT、SDATE06.DAT")));
    // Before Write, the first file in AllCardFiles order is still absent, so opening the card and
    // previewing wrote nothing.
    EXPECT_TRUE(Files(card.path())[0] == std::nullopt);

    Click(kWrite);
    // The last message is the one Write showed.
    ASSERT_FALSE(dialogs.Messages().isEmpty());
    EXPECT_TRUE(dialogs.Messages().back().startsWith(QStringLiteral("作息方案已写入卡：")))
        << dialogs.Messages().back().toStdString();
    EXPECT_TRUE(dialogs.FileErrors().empty());
    ExpectTheSchoolsCard();
    // After the write, the preview reports that the card already holds this plan's result.
    EXPECT_TRUE(Page().PreviewTexts().contains(QStringLiteral("卡上已是这个方案编译的结果，没有改动。")));
    // Written again, nothing changes, and the tab does not say it wrote.
    Click(kWrite);
    // On the second Write, the last message is the no-change text instead of the written one, and
    // the files still match the core's.
    EXPECT_EQ(dialogs.Messages().back(), QStringLiteral("卡上已是这个方案编译的结果，没有改动。"));
    ExpectTheSchoolsCard();
}

TEST_F(PlanTabTest, TheSchoolsPlanEnteredInTheTabIsWhatThePlanWriteMakes) {
    // Builds the school's plan with clicks and typing only; at the end the draft must equal the
    // fixture's plan and the card must equal the core's write.
    Click(kNew);
    Control<QSpinBox>(kYear).setValue(2026);
    Control<QLineEdit>(kName).setText(QStringLiteral("第一实验小学 2026 年作息"));
    // setText does not emit textEdited, which Qt sends only for a person's edits, so it is emitted
    // by hand for the page to take the name.
    emit Control<QLineEdit>(kName).textEdited(Control<QLineEdit>(kName).text());
    // The bells: the music chosen at the card, a bell a file; the zones typed once for all.
    OpenCard();
    QStringList music;
    for (const char* bell : {"预备铃", "上课铃", "下课铃", "考试铃"})
        music << QString::fromStdString(card / (std::string(bell) + ".mp3"));
    // All four files are queued as the answer of one music dialog, so one Add gives one row per
    // file.
    dialogs.AnswerMusicFiles(music);
    Click(kAddBell);
    // The music chooser was asked to start in the card folder opened just before.
    EXPECT_EQ(dialogs.MusicFirstFolders().value(0), QString::fromStdString(card.path()));
    QTableWidget& bells = Control<QTableWidget>(kBells);
    ASSERT_EQ(bells.rowCount(), 4);
    Type(kBells, 0, 2, QStringLiteral("1-4"));  // the new bells are chosen
    // The rows chosen by the add stay selected, so the selection is cleared before the next cell
    // is typed.
    bells.clearSelection();
    Type(kBells, 3, 3, QStringLiteral("30"));

    // The timetables, pasted from a spreadsheet.
    const QString summer = QStringLiteral(
        "早读\t07:30\t07:55\n第一节\t08:00\t08:45\n第二节\t08:55\t09:40\n"
        "课间操\t09:40\t10:05\t无\n第三节\t10:05\t10:50\n"
        "第四节\t11:00\t11:45\n");
    // Each pair is a name, answered to the add-timetable question, and tab-separated rows pasted
    // into that new timetable. The winter and summer tables share their first six rows.
    const QString timetables[][2] = {
        {QStringLiteral("夏季"), summer + QStringLiteral("第五节\t14:00\t14:45\n第六节\t14:55\t15:40\n"
                                                         "第七节\t15:50\t16:35\n第八节\t16:45\t17:30\n")},
        {QStringLiteral("冬季"), summer + QStringLiteral("第五节\t13:30\t14:15\n第六节\t14:25\t15:10\n"
                                                         "第七节\t15:20\t16:05\n第八节\t16:15\t17:00\n")},
        {QStringLiteral("周六"),
         QStringLiteral("早读\t07:30\t07:55\n第一节\t08:00\t08:45\n第二节\t08:55\t09:40\n")},
        {QStringLiteral("考试"),
         QStringLiteral("上午场\t08:30\t10:30\n下午场\t14:30\t16:30\n晚场\t19:00\t21:00\n")},
    };
    // Order matters here: the name is queued before the click that asks for it, and the clipboard
    // is filled before Paste reads it.
    for (const auto& [name, rows] : timetables) {
        dialogs.AnswerText(name);
        Click(kAddTimetable);
        QGuiApplication::clipboard()->setText(rows);
        Click(kPastePeriods);
    }
    Choose(kStartBell, QStringLiteral("考试铃"));
    Choose(kEndBell, QStringLiteral("考试铃"));
    Control<QSpinBox>(kBeforeMinutes).setValue(10);

    // The week, the winter, the holidays, the exam days and the amplifier.
    Choose(kFirstWeekday + 6, QStringLiteral("周六"));  // Monday to Friday ring the first timetable
    dialogs.AnswerText(QStringLiteral("冬季"));
    Click(kAddSeason);  // its school days ring the timetable of its name
    Type(kSeasons, 0, 1, QStringLiteral("10/8"));
    Type(kSeasons, 0, 2, QStringLiteral("4/30"));
    Click(kAddDays);
    Type(kDays, 0, 0, QStringLiteral("期末考试"));
    // One cell can hold several ranges, separated by a comma.
    Type(kDays, 0, 1, QStringLiteral("6/22-6/24, 12/28-12/31"));
    Type(kDays, 0, 2, QStringLiteral("考试"));
    Control<QCheckBox>(kAmplifier).setChecked(true);

    EXPECT_TRUE(Page().ProblemTexts().isEmpty()) << Page().ProblemTexts().join('\n').toStdString();
    // The draft text, read back by the core's reader, must equal the fixture's plan exactly, so
    // nothing entered through the tab is lost.
    const auto entered = core::plan::ReadPlan(Page().Draft().Text());
    ASSERT_TRUE(entered.plan);
    EXPECT_EQ(*entered.plan, plantest::PlanOf(plantest::School()));

    Click(kWrite);
    EXPECT_TRUE(dialogs.Messages().back().startsWith(QStringLiteral("作息方案已写入卡：")))
        << dialogs.Messages().back().toStdString();
    ExpectTheSchoolsCard();

    // Saved, the plan opens again as it was entered.
    dialogs.AnswerSaveFile(QString::fromStdString(plans / "entered"));
    Click(kSave);
    dialogs.AnswerOpenFile(QString::fromStdString(plans / "entered.json"));
    Click(kOpen);
    EXPECT_EQ(core::plan::ReadPlan(Page().Draft().Text()).plan, entered.plan);
}

// An amplifier on two outputs keeps both when the tab edits the plan: the choice holds every set
// of outputs, not one output each.
TEST_F(PlanTabTest, AnAmplifierOnTwoOutputsKeepsBoth) {
    plantest::Json school = plantest::School();
    // The amplifier is given two power outputs at once.
    school["amplifier"]["power"] = {"power1", "power3"};
    const std::string text = school.dump();
    testsupport::WriteFileBytes(planFile, {text.begin(), text.end()});
    dialogs.AnswerOpenFile(QString::fromStdString(planFile));
    Click(kOpen);
    // The combo shows both outputs as one choice.
    EXPECT_EQ(Control<QComboBox>(kAmplifierPower).currentText(), QStringLiteral("电源1+电源3"));

    // Changing another amplifier field rewrites the draft; the expected plan keeps both outputs
    // and differs only in before-minutes.
    Control<QSpinBox>(kAmplifierBefore).setValue(15);
    const auto edited = core::plan::ReadPlan(Page().Draft().Text());
    ASSERT_TRUE(edited.plan);
    school["amplifier"]["before-minutes"] = 15;
    EXPECT_EQ(*edited.plan, plantest::PlanOf(school));
}

TEST_F(PlanTabTest, APlanWithAMistakeWritesNothingAndNamesItsPlace) {
    OpenSchool();
    OpenCard();
    Page().ShowSection(PlanPage::Section::Timetables);
    Type(kPeriods, 2, 2, QStringLiteral("08:50"));  // 第二节 ends before it starts
    Click(kWrite);
    // The place is given as a path: the timetable name, the period at index 2 and its end field.
    const QString place = QStringLiteral("/timetables/夏季/periods/2/end：结束时间早于开始时间。");
    // This is exactly the one problem listed.
    EXPECT_EQ(Page().ProblemTexts(), QStringList{place});
    ASSERT_FALSE(dialogs.Messages().isEmpty());
    EXPECT_TRUE(dialogs.Messages().back().contains(place)) << dialogs.Messages().back().toStdString();
    EXPECT_FALSE(dialogs.Messages().back().contains(QStringLiteral("已写入")));
    // The place is shown: the period's end on its timetable.
    QTableWidget& periods = Control<QTableWidget>(kPeriods);
    // The table's current cell is moved to the period's end, at row 2 and column 2.
    EXPECT_EQ(periods.currentRow(), 2);
    EXPECT_EQ(periods.currentColumn(), 2);
    // Every card file is still absent after the refused write.
    for (const auto& file : Files(card.path())) EXPECT_FALSE(file);

    // A plan file that is no JSON opens nothing and keeps what is shown.
    testsupport::WriteFileBytes(plans / "broken.json", {'{', '"', 'y'});
    dialogs.AnswerOpenFile(QString::fromStdString(plans / "broken.json"));
    Click(kOpen);
    EXPECT_TRUE(dialogs.Messages().back().contains(QStringLiteral("不是作息方案")))
        << dialogs.Messages().back().toStdString();
    // The plan shown before stays, name included.
    EXPECT_EQ(Control<QLineEdit>(kName).text(), QStringLiteral("第一实验小学 2026 年作息"));

    // A plan whose parts have the wrong shape opens, says where, and writes nothing.
    const std::string odd = R"({"format": "tavrel-plan", "version": 1, "year": "x", "bells": [1],
                                "timetables": {"课": {"periods": 3}}, "week": 7})";
    testsupport::WriteFileBytes(plans / "odd.json", {odd.begin(), odd.end()});
    dialogs.AnswerOpenFile(QString::fromStdString(plans / "odd.json"));
    Click(kOpen);
    // The test expects a single problem text for this file.
    EXPECT_EQ(Page().ProblemTexts().size(), 1);
    Click(kWrite);
    EXPECT_TRUE(dialogs.Messages().back().startsWith(QStringLiteral("方案有错，什么都没有写入")))
        << dialogs.Messages().back().toStdString();
    for (const auto& file : Files(card.path())) EXPECT_FALSE(file);
}

TEST_F(PlanTabTest, TheCalendarTellsWhatRingsOnADay) {
    OpenSchool();
    Page().ShowSection(PlanPage::Section::Calendar);
    // The page's calendar, found by type; the test needs it to have one.
    auto& calendar = *Page().findChild<pages::YearCalendar*>();
    // Each case gives a day, the text the page shows for it, and the first few bell lines expected
    // for that day.
    const struct {
        core::plan::MonthDay day;
        const char* said;
        std::vector<const char*> bells;  // the first few
    } cases[] = {
        {{6, 22},
         "06-22 星期一：期末考试（考试）",
         {"08:10:00 – 21:10:30  功放", "08:20:00 – 08:20:20  预备铃.mp3", "08:30:00 – 08:30:30  考试铃.mp3"}},
        {{10, 1}, "10-01 星期四：放假（不响铃）", {}},
        {{10, 10},
         "10-10 星期六：调休上班（冬季）",
         {"07:18:00 – 17:10:20  功放", "07:28:00 – 07:28:20  预备铃.mp3"}},
        {{11, 3}, "11-03 星期二：冬季（冬季）", {"07:18:00 – 17:10:20  功放"}},
        {{3, 1}, "03-01 星期日：冬季（不响铃）", {}},
    };
    for (const auto& c : cases) {
        // Clicks at the center of the day's rectangle on the calendar.
        QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.DayRect(c.day).center());
        EXPECT_EQ(Page().DayText(), QString::fromUtf8(c.said));
        const QStringList bells = Page().DayBellTexts();
        // The list is empty exactly when no bells are expected.
        EXPECT_EQ(bells.isEmpty(), c.bells.empty()) << c.said;
        // Only the first entries are compared. value() gives an empty string past the end, so a
        // shorter list fails the check instead of reading out of range.
        for (std::size_t k = 0; k < c.bells.size(); ++k)
            EXPECT_EQ(bells.value(static_cast<int>(k)), QString::fromUtf8(c.bells[k])) << c.said;
    }
}

}  // namespace
