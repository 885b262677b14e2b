// Saves a picture of the main window for each tab into the folder given as the last argument
// (with --lang en, in English):
// general.png, special.png, dates.png and overview.png, the last with a sample card written
// into a temporary folder, bulk-edit-zh.png (bulk-edit-en.png in English): the bulk editing tab
// with a school day's bells, holidays-zh.png (holidays-en.png): the holiday import with its
// preview, plan-zh.png (plan-en.png): the plan tab with the reference school's calendar,
// week.png and day.png: the overview's week picture and its date view, and history.png:
// the overview's history after a program copy, kept
// in a temporary history folder. Run on a real display (scripts/screenshot starts it
// under Xvfb), so the pictures show the fonts as a person sees them.
#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <QDir>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QWindow>
#include <iostream>

#include "app/AppIcon.h"
#include "app/AppTexts.h"
#include "app/MainWindow.h"
#include "app/Translation.h"
#include "core/card/CardFiles.h"
#include "core/dates/SpecialDateFile.h"
#include "core/editing/DraftFile.h"
#include "core/editing/ScheduleEditor.h"
#include "core/editing/Timetable.h"
#include "core/fs/FileSystem.h"
#include "core/schedule/ScheduleFile.h"
#include "pages/bulk/BulkPage.h"
#include "pages/plan/PlanPage.h"
#include "pages/overview/HolidayImportDialog.h"
#include "pages/overview/OverviewIds.h"
#include "pages/overview/OverviewPage.h"
#include "ui/SystemDialogs.h"

namespace {

const char* const kPictureNames[] = {"general.png",  "special.png",      "dates.png",
                                     "overview.png", "bulk-edit-zh.png", "plan-zh.png"};
constexpr int kOverviewTab = 3;
constexpr int kBulkTab = 4;
constexpr int kPlanTab = 5;


core::TimerData SampleTimer(std::uint16_t mode, int from, int to, std::uint32_t weekdays) {
    core::TimerData timer;
    timer.record.mode = mode;
    timer.record.startHour = static_cast<std::uint8_t>(from);
    timer.record.endHour = static_cast<std::uint8_t>(to);
    timer.record.weekdays = weekdays;
    timer.record.power = core::kPower1;
    timer.record.zones = core::kAllZones;
    timer.record.frequency = mode == core::kRadioTimer ? 9010 : 0;
    if (mode == core::kMusicTimer) {
        timer.musicNames = {u"morning.mp3", u"bell.mp3"};
        timer.record.musicCount = 2;
    }
    return timer;
}

// A small card for the overview's picture: two general programs, one special program and two
// date lists sharing a day, so the findings list has something to say.
bool WriteSampleCard(const std::string& folder) {
    core::FileSystem& fs = core::SystemFileSystem();
    using core::CardFileKind;
    const std::string sch01 = core::CardFilePath(folder, CardFileKind::GeneralSchedule, 0);
    const core::SpecialDate first[] = {{1, 1}, {5, 1}, {10, 1}};
    const core::SpecialDate second[] = {{10, 1}};
    return core::CreateScheduleFile(fs, sch01, 0, SampleTimer(core::kMusicTimer, 7, 8, core::kMondayToFriday))
               .ok() &&
           core::AppendTimer(fs, sch01, SampleTimer(core::kRadioTimer, 12, 13, core::kMondayToFriday)).ok() &&
           core::AppendTimer(fs, sch01, SampleTimer(core::kPowerTimer, 12, 14, 0x7F)).ok() &&
           core::AppendTimer(fs, sch01, SampleTimer(core::kMusicTimer, 17, 19, 1u << 0 | 1u << 6)).ok() &&
           core::CreateScheduleFile(fs, core::CardFilePath(folder, CardFileKind::GeneralSchedule, 1), 1,
                                    SampleTimer(core::kPowerTimer, 6, 22, 0x7F))
               .ok() &&
           core::CreateScheduleFile(fs, core::CardFilePath(folder, CardFileKind::SpecialSchedule, 0), 0,
                                    SampleTimer(core::kMusicTimer, 9, 11, 0))
               .ok() &&
           core::WriteDateFile(fs, core::CardFilePath(folder, CardFileKind::SpecialDates, 0), first).ok() &&
           core::WriteDateFile(fs, core::CardFilePath(folder, CardFileKind::SpecialDates, 1), second).ok();
}

// A school day: seven periods, each with a preparatory, a start and an end bell, and the radio at
// noon, saved as the first general program the way the bulk editor saves.
bool WriteSchoolDay(const std::string& folder) {
    const core::Timetable day = core::ParseTimetable(
        "第一节, 08:00, 08:45\n第二节, 08:55, 09:40\n第三节, 10:05, 10:50\n第四节, 11:00, 11:45\n"
        "第五节, 14:00, 14:45\n第六节, 14:55, 15:40\n第七节, 15:50, 16:35\n");
    core::BellRules rules;
    for (core::BellRule* rule : {&rules.preparatory, &rules.start, &rules.end}) {
        rule->enabled = true;
        rule->power = core::kPower1;
    }
    rules.preparatory.minutesBefore = 2;
    rules.preparatory.music = {u"预备铃.mp3"};
    rules.start.music = {u"上课铃.mp3"};
    rules.end.seconds = 30;
    rules.end.music = {u"下课铃.mp3", u"轻音乐.mp3"};
    core::Generated bells = core::GenerateBells(day.periods, rules, core::CardFileKind::GeneralSchedule);
    if (bells.refusal) return false;
    core::TimerData radio = SampleTimer(core::kRadioTimer, 12, 12, core::kMondayToFriday);
    radio.record.endMinute = 30;
    bells.rows.push_back(radio);
    core::ProgramDraft draft(core::CardFileKind::GeneralSchedule, 0);
    if (draft.ReplaceAll(std::move(bells.rows)) || draft.SortByStart()) return false;
    core::history::WriteRecorder recorder(core::SystemFileSystem());
    return core::SaveDraft(draft, recorder, folder).saved;
}

// Copies the second general program over the first, as the general page's 复制 does, so that
// the card's history has an entry to show.
bool CopySecondProgramOverFirst(const std::string& folder) {
    core::ScheduleEditor editor(core::kGeneralSchedule, core::SystemFileSystem());
    editor.ChooseFolder(folder);
    core::ScheduleInput input;
    input.saveFolder = folder;
    input.copySource = 1;
    input.copyTarget = 0;
    return !editor.CopyProgram(input).fileError;
}

template <class W>
W* ControlOf(QWidget& page, int id) {
    for (W* control : page.findChildren<W*>()) {
        if (control->property("controlId").toInt() == id) return control;
    }
    return nullptr;
}

void WaitUntilExposed(QWidget& window) {
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QApplication::processEvents();
}

// The holiday import with its preview: the newest built-in year into the first date list, the
// make-up workdays into the second, whose special program has no timers.
bool SaveHolidayImport(pages::OverviewPage& overview, const QString& path) {
    overview.ImportHolidays();
    pages::HolidayImportDialog* dialog = overview.HolidayDialog();
    auto* workList = dialog ? ControlOf<QComboBox>(*dialog, pages::overview_ids::kHolidayWorkList) : nullptr;
    if (!workList) {
        std::cerr << "cannot open the holiday import\n";
        return false;
    }
    workList->setCurrentIndex(2);
    WaitUntilExposed(*dialog);
    const bool saved = dialog->grab().save(path);
    dialog->reject();
    QApplication::processEvents();
    if (!saved) {
        std::cerr << "cannot write " << path.toStdString() << '\n';
        return false;
    }
    std::cout << path.toStdString() << '\n';
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Language> language = argc == 2 ? Language::Chinese
                                             : argc == 4 && argv[1] == std::string_view("--lang")
                                                 ? LanguageNamed(argv[2])
                                                 : std::nullopt;
    if (!language) {
        std::cerr << "usage: " << argv[0] << " [--lang zh|en] FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[argc - 1]));
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    const LanguageScope scope(*language);
    if (!scope.Ok()) {
        std::cerr << "cannot load the translation\n";
        return 1;
    }
    QApplication::setWindowIcon(AppIcon());

    // The history of the sample card goes to a folder of its own, not the user's.
    QTemporaryDir historyFolder;
    qputenv("TAVREL_HISTORY", historyFolder.path().toUtf8());
    ui::SystemDialogs dialogs(ApplicationDialogTexts());
    MainWindow dlg(dialogs, core::SystemFileSystem());
    dlg.show();
    WaitUntilExposed(dlg);

    const QSize screen = dlg.screen()->size();
    std::cout << "window " << dlg.frameGeometry().width() << "x" << dlg.frameGeometry().height()
              << " on a screen of " << screen.width() << "x" << screen.height() << " at " << dlg.logicalDpiY()
              << " dpi\n";

    QTemporaryDir cardFolder;
    if (!WriteSampleCard(cardFolder.path().toStdString())) {
        std::cerr << "cannot write the sample card into " << cardFolder.path().toStdString() << '\n';
        return 1;
    }
    QTemporaryDir schoolFolder;
    if (!WriteSchoolDay(schoolFolder.path().toStdString())) {
        std::cerr << "cannot write the school day into " << schoolFolder.path().toStdString() << '\n';
        return 1;
    }
    auto& overview = *static_cast<pages::OverviewPage*>(dlg.Page(kOverviewTab));
    for (int tab = 0; tab < dlg.Tabs().Bar().count(); ++tab) {
        dlg.Tabs().Bar().setCurrentIndex(tab);
        if (tab == kOverviewTab) {
            overview.OpenFolder(cardFolder.path().toStdString());
            overview.WaitForWork();
        }
        if (tab == kBulkTab) {
            pages::BulkPage& bulk = dlg.BulkPage();
            bulk.OpenFolder(schoolFolder.path().toStdString());
            bulk.ChooseRows({3, 4, 5});
            bulk.Run(pages::BulkCommand::Check);
        }
        if (tab == kPlanTab) {
            // The reference school's plan on its calendar, a make-up Saturday in winter chosen.
            pages::PlanPage& plan = dlg.PlanPage();
            if (!plan.OpenPlan(TAVREL_SCHOOL_PLAN)) {
                std::cerr << "cannot open " << TAVREL_SCHOOL_PLAN << '\n';
                return 1;
            }
            plan.OpenFolder(schoolFolder.path().toStdString());
            plan.ShowSection(pages::PlanPage::Section::Calendar);
            plan.ChooseDay({10, 10});
        }
        QApplication::processEvents();
        QString name = QString::fromUtf8(kPictureNames[tab]);
        if (*language == Language::English) name.replace(QStringLiteral("-zh."), QStringLiteral("-en."));
        const QString path = folder.filePath(name);
        if (!dlg.grab().save(path)) {
            std::cerr << "cannot write " << path.toStdString() << '\n';
            return 1;
        }
        std::cout << path.toStdString() << '\n';
    }

    dlg.Tabs().Bar().setCurrentIndex(kOverviewTab);
    overview.OpenFolder(cardFolder.path().toStdString());
    overview.WaitForWork();
    // The overview's week picture and its date view, on a day that two lists hold.
    auto* views = ControlOf<QTabWidget>(overview, pages::overview_ids::kViews);
    auto* calendar = ControlOf<QCalendarWidget>(overview, pages::overview_ids::kCalendar);
    if (!views || !calendar) {
        std::cerr << "the overview has no views\n";
        return 1;
    }
    calendar->setSelectedDate(QDate(2026, 10, 1));
    for (const auto& [view, name] : {std::pair{2, "week.png"}, std::pair{3, "day.png"}}) {
        views->setCurrentIndex(view);
        QApplication::processEvents();
        const QString path = folder.filePath(QString::fromUtf8(name));
        if (!dlg.grab().save(path)) {
            std::cerr << "cannot write " << path.toStdString() << '\n';
            return 1;
        }
        std::cout << path.toStdString() << '\n';
    }
    if (!SaveHolidayImport(overview, folder.filePath(*language == Language::English ? "holidays-en.png"
                                                                                     : "holidays-zh.png"))) {
        return 1;
    }
    if (!CopySecondProgramOverFirst(cardFolder.path().toStdString())) {
        std::cerr << "cannot make a history to show\n";
        return 1;
    }
    overview.Refresh();
    overview.WaitForWork();
    views->setCurrentIndex(views->count() - 1);
    if (auto* entries = ControlOf<QListWidget>(overview, pages::overview_ids::kHistoryEntries)) entries->setCurrentRow(0);
    QApplication::processEvents();
    const QString path = folder.filePath("history.png");
    if (!dlg.grab().save(path)) {
        std::cerr << "cannot write " << path.toStdString() << '\n';
        return 1;
    }
    std::cout << path.toStdString() << '\n';
    return 0;
}
