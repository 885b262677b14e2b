#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/history/WriteRecorder.h"
#include "core/plan/PlanDraft.h"
#include "core/plan/PlanPreview.h"
#include "ui/Dialogs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class QTabWidget;

namespace pages {

class YearCalendar;

// "作息方案": a school's whole year as one plan — its bells, timetables, week, seasons, holidays,
// days and amplifier — kept in a file on the computer and compiled onto the card in one write.
// The tab only shows: reading, the day rule, compiling and writing are the core's, the same as
// `tavrel-card plan`. The plan's mistakes are listed by place while it is edited; nothing is
// written while there is one. The controls are made the first time the tab is shown.
class PlanPage : public QWidget {
    Q_OBJECT

public:
    // The sections of the tab, in the order of their tabs.
    enum class Section { Bells, Timetables, Week, Calendar, Preview, Count };

    // Every write goes through `recorder` (the card files through its file system, the plan and
    // its calendar read through it too).
    PlanPage(ui::Dialogs& dialogs, core::history::WriteRecorder recorder, QWidget* parent = nullptr);

    void EnsureBuilt();
    bool Built() const { return m_sections != nullptr; }

    // Each gives true when it did what it says.
    bool OpenPlan(const std::string& file);
    bool SavePlan(const std::string& file);
    bool OpenFolder(const std::string& folder);
    // Writes the compiled plan onto the card: refused, saying why, while the plan has a mistake.
    bool Write();

    const core::plan::PlanDraft& Draft() const { return m_draft; }
    // The plan read and compiled as the tab shows it now.
    const core::plan::PreparedPlan& Prepared() const { return m_prepared; }
    // The plan's mistakes as listed, and the preview's lines.
    QStringList ProblemTexts() const;
    QStringList PreviewTexts() const;
    // Chooses `day` on the calendar; its description and bells as shown.
    void ChooseDay(core::plan::MonthDay day);
    QString DayText() const;
    QStringList DayBellTexts() const;
    void ShowSection(Section section);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildBells();
    QWidget* BuildTimetables();
    QWidget* BuildWeek();
    QWidget* BuildCalendar();
    // A button that runs `action` as a command of the page.
    QPushButton* CommandButton(const QString& caption, int id, QWidget* parent, std::function<void()> action);
    // A button that takes the chosen row out of `table`.
    QPushButton* RemoveRowButton(const QString& caption, int id, QTableWidget* table, QWidget* parent);

    // The draft into the controls, and back; then the plan read again.
    void ShowDraft();
    void ShowTimetable();
    void Collect();
    void CollectTimetable();
    void Changed();
    void Prepare();
    void ShowProblems();
    void ShowCalendar();
    void ShowDay();
    void ShowPreview();
    void GoTo(const core::plan::PlanError& error);

    void NewPlan();
    void ChooseOpenPlan();
    void ChooseSavePlan();
    void ChooseFolder();
    void AddBell();
    void AddSeason();
    void EditedBell(QTableWidgetItem* item);
    void AddTimetable();
    void RemoveTimetable();
    void PastePeriods();
    void ChooseCalendarFile();
    std::string PlanFolder() const;

    ui::Dialogs& m_dialogs;
    core::history::WriteRecorder m_recorder;
    core::plan::PlanDraft m_draft;
    core::plan::PreparedPlan m_prepared;
    std::string m_file;
    std::string m_folder;
    std::string m_timetable;  // shown on the timetables' section
    bool m_showing = false;   // the draft is being put into the controls: no edit to collect

    QLineEdit* m_fileEdit = nullptr;
    QLineEdit* m_name = nullptr;
    QSpinBox* m_year = nullptr;
    QLineEdit* m_folderEdit = nullptr;
    QPushButton* m_write = nullptr;
    QTabWidget* m_sections = nullptr;
    QListWidget* m_problems = nullptr;

    QTableWidget* m_bells = nullptr;

    QComboBox* m_timetables = nullptr;
    QComboBox* m_beforeBell = nullptr;
    QSpinBox* m_beforeMinutes = nullptr;
    QComboBox* m_startBell = nullptr;
    QComboBox* m_endBell = nullptr;
    QTableWidget* m_periods = nullptr;

    std::vector<QComboBox*> m_week;
    QTableWidget* m_seasons = nullptr;
    QTableWidget* m_days = nullptr;
    QComboBox* m_calendarChoice = nullptr;
    QLineEdit* m_calendarFile = nullptr;
    QComboBox* m_daysOff = nullptr;
    QComboBox* m_workdays = nullptr;
    QCheckBox* m_amplifier = nullptr;
    QComboBox* m_amplifierPower = nullptr;
    QSpinBox* m_amplifierBefore = nullptr;
    QSpinBox* m_amplifierAfter = nullptr;

    YearCalendar* m_calendar = nullptr;
    QListWidget* m_kinds = nullptr;
    QLabel* m_day = nullptr;
    QListWidget* m_dayBells = nullptr;
    QListWidget* m_preview = nullptr;
};

}  // namespace pages
