#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/card/Card.h"
#include "core/fs/FileSystem.h"
#include "core/history/WriteRecorder.h"
#include "core/holidays/Holidays.h"
#include "core/holidays/ImportPlan.h"
#include "core/holidays/ImportWrite.h"
#include "ui/Dialogs.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace pages {

// A year's holidays as the person left them in the dialog, and the lists they go to: what the
// overview checks the card against once it is chosen.
struct CalendarChoice {
    QString name;  // "2026 年（内置）" or the calendar file's name
    int year = 0;
    std::vector<core::holidays::HolidayDay> days;
    int offList = 0;
    std::optional<int> workList;
    bool silentDaysOff = false;
};

// "导入节假日": a year's public holidays and make-up workdays, built in or from a calendar file,
// into the special date lists. The preview shows for each list the days added, removed and kept,
// and the conflicts, before anything is written; a day can be moved between the days off and the
// make-up workdays. "导入" writes each changed list through the card's history, all or nothing;
// "只检查" writes nothing and hands the calendar to the overview's findings. The days off go by
// default into the list already holding most of them, else into an empty list whose special
// program is silent; never into a list holding other days unless the person picks it, and days a
// replace would take away are named and taken only on the person's word. "放假日静音" (on unless the
// list's special program has timers) makes that program a file without timers, so the days off
// ring nothing.
class HolidayImportDialog : public QDialog {
    Q_OBJECT

public:
    HolidayImportDialog(ui::Dialogs& dialogs, core::FileSystem& fs, std::string folder,
                        core::history::WriteRecorder recorder, QWidget* parent = nullptr);

    // Takes the built-in days of `year`.
    void ChooseBuiltIn(int year);
    // Asks for a calendar file and reads it.
    void ChooseFile();
    // Reads the calendar at `path`; a file that cannot be read or is no calendar is said, and the
    // days shown before stay. Whether it was read.
    bool LoadFile(const std::string& path);
    // The day at `row` of the side holding days of `kind` goes to the other side.
    void MoveDay(core::holidays::DayKind kind, int row);

    // Writes the import; the dialog closes when it was written.
    void Import();
    // Closes the dialog with the calendar chosen for the findings, writing nothing.
    void CheckOnly();

    const core::holidays::ImportPlan& Plan() const { return m_plan; }
    // The preview as shown, one line each.
    QStringList PreviewLines() const;
    // The calendar, year, days and lists chosen; nothing before a calendar was read.
    std::optional<CalendarChoice> Choice() const;
    // Whether "导入" wrote the lists.
    bool Imported() const { return m_imported; }

private:
    void BuildControls();
    void ShowCalendar(const QString& name, core::holidays::HolidayFile file);
    void ChooseYear();
    // Puts the days into the lists that already hold them, or a free one; none holding other days.
    void ProposeLists();
    void ShowDays();
    void Replan();
    QString ListTitle(int list) const;
    QString DayText(const core::holidays::HolidayDay& day) const;
    QString DatesText(const std::vector<core::SpecialDate>& dates) const;
    // Says what the write did; whether every list was written.
    bool ReportWrite(const core::holidays::ImportWrite& written);

    ui::Dialogs& m_dialogs;
    core::FileSystem& m_fs;
    std::string m_folder;
    core::history::WriteRecorder m_recorder;
    core::Card m_card;

    std::optional<std::pair<QString, core::holidays::HolidayFile>> m_loaded;  // the file read, if any
    QString m_calendarName;
    core::holidays::HolidayFile m_file;
    std::vector<core::holidays::HolidayDay> m_days;  // the chosen year's, kinds as moved
    core::holidays::ImportPlan m_plan;
    bool m_imported = false;
    bool m_listsPicked = false;  // the person chose a list: no more proposals

    QComboBox* m_source = nullptr;
    QComboBox* m_year = nullptr;
    QComboBox* m_offList = nullptr;
    QComboBox* m_workList = nullptr;
    QButtonGroup* m_mode = nullptr;
    QCheckBox* m_silent = nullptr;
    QLabel* m_notes = nullptr;
    QLabel* m_offTitle = nullptr;
    QLabel* m_workTitle = nullptr;
    QListWidget* m_offDays = nullptr;
    QListWidget* m_workDays = nullptr;
    QPlainTextEdit* m_preview = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_checkOnly = nullptr;
};

}  // namespace pages
