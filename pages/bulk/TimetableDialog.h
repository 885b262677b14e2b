#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/card/CardFiles.h"
#include "core/editing/Timetable.h"
#include "core/fs/FileSystem.h"
#include "pages/bulk/BulkDialogs.h"
#include "ui/Dialogs.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

namespace pages {

class BitsEditor;
class MusicListEditor;

// "由作息表生成": a timetable typed, pasted or loaded from a .csv/.txt file, and what each kind of
// bell (preparatory, start, end) plays and where. The list below shows, as the timetable and the
// rules change, every error with its line, or else each bell that gives way to another and why.
// "生成" generates nothing while there is an error, nor before the list has shown the bells that
// give way; otherwise the dialog closes with the bells' timers.
class TimetableDialog : public QDialog {
    Q_OBJECT

public:
    TimetableDialog(ui::Dialogs& dialogs, core::FileSystem& fs, core::CardFileKind kind, QWidget* parent = nullptr);

    // Reads the timetable and the rules; closes the dialog when they give timers.
    void Generate();
    // "生成" generates; only timers close the dialog.
    void accept() override { Generate(); }
    // Asks for a timetable file and puts its text in the box.
    void Load();

    // What "生成" gave; nothing before it gave timers.
    const std::optional<GeneratedBells>& Result() const { return m_result; }

    // The rules as the controls hold them.
    core::BellRules Rules() const;
    void SetRules(const core::BellRules& rules);
    void SetTimetableText(const QString& text);
    void SetReplace(bool replace);
    // The errors, or the bells that give way, as listed.
    QStringList Errors() const;

private:
    struct BellControls {
        QCheckBox* enabled = nullptr;
        QSpinBox* minutesBefore = nullptr;
        QSpinBox* seconds = nullptr;
        MusicListEditor* music = nullptr;
        BitsEditor* zones = nullptr;
        BitsEditor* weekdays = nullptr;
        BitsEditor* power = nullptr;
        QComboBox* medium = nullptr;
    };
    QWidget* MakeBellPage(core::BellKind kind, int firstId);
    core::BellRule RuleOf(core::BellKind kind, const BellControls& controls) const;
    void ShowRule(const core::BellRule& rule, BellControls& controls);
    void ShowErrors(const QStringList& errors);
    void ShowPreview();

    // What a timetable and rules give: the lines to list, and the bells' timers unless an error
    // stops them.
    struct Outcome {
        QStringList lines;
        std::optional<std::vector<core::TimerData>> rows;
        static Outcome Of(const QString& text, const core::BellRules& rules, core::CardFileKind kind);
    };

    ui::Dialogs& m_dialogs;
    core::FileSystem& m_fs;
    core::CardFileKind m_kind;
    QPlainTextEdit* m_text = nullptr;
    QListWidget* m_errors = nullptr;
    QRadioButton* m_replace = nullptr;
    QRadioButton* m_append = nullptr;
    std::array<BellControls, 3> m_bells;  // preparatory, start, end
    std::optional<GeneratedBells> m_result;
};

}  // namespace pages
