#pragma once

#include <QWidget>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/card/CardFiles.h"
#include "core/check/Finding.h"
#include "core/editing/DraftFile.h"
#include "core/editing/ProgramDraft.h"
#include "core/history/WriteRecorder.h"
#include "pages/bulk/BulkDialogs.h"
#include "pages/bulk/DraftSession.h"
#include "pages/bulk/DraftTableModel.h"
#include "ui/Dialogs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

namespace pages {

// The commands of the bulk editing tab, in the order of their buttons.
enum class BulkCommand {
    NewRow,
    Duplicate,
    Delete,
    Sort,
    Shift,
    Set,
    Generate,
    CopyToProgram,
    Undo,
    Redo,
    Check,
    Save,
    Count
};

// "批量编辑": one program's timers as a table (a draft), edited cell by cell and by commands on
// chosen rows, each of which can be undone, and saved in one rewrite through the card's
// history. The folder is the one last opened on the other pages unless one is chosen here.
// The controls are made the first time the tab is shown.
class BulkPage : public QWidget {
    Q_OBJECT

public:
    // Asked when the page is shown: the folder last opened on another page, empty for none.
    using FolderSource = std::function<std::string()>;
    // Told the folder chosen on this page.
    using FolderChosen = std::function<void(const std::string&)>;

    // Every write goes through `recorder` (the card files through its file system).
    BulkPage(ui::Dialogs& dialogs, BulkDialogs& bulkDialogs, core::history::WriteRecorder recorder,
             QWidget* parent = nullptr);
    ~BulkPage() override;

    void SetFolderSource(FolderSource source) { m_folderSource = std::move(source); }
    void SetFolderChosen(FolderChosen chosen) { m_folderChosen = std::move(chosen); }

    // Makes the controls unless they are made already.
    void EnsureBuilt();
    bool Built() const { return m_table != nullptr; }

    // Each asks about unsaved changes first and gives false, changing nothing, when cancelled.
    bool OpenFolder(const std::string& folder);
    bool OpenProgram(core::CardFileId program);
    // True when the draft may be left: it has no unsaved changes, or they were saved or thrown
    // away on the person's word ("保存" / "放弃"); false on "取消" or a failed save.
    bool MayLeave();

    void Run(BulkCommand command);
    // Saves the draft after showing its findings; true when the file holds it afterwards.
    bool Save();
    // Ctrl+C and Ctrl+V: the chosen rows as tab-separated text, and rows from such text added as
    // new timers after the chosen ones (at the end when none is chosen).
    void CopyRows();
    void PasteRows();
    // Edits the music files of `row` in their dialog.
    void EditMusic(std::size_t row);

    // The chosen rows, ascending; the table's selection.
    std::vector<std::size_t> ChosenRows() const;
    void ChooseRows(const std::vector<std::size_t>& rows);

    const core::ProgramDraft* Draft() const { return m_session.Draft(); }
    const std::string& Folder() const { return m_folder; }
    core::CardFileId Program() const { return m_program; }
    bool Unsaved() const { return m_session.Unsaved(); }
    QTableView* Table() const { return m_table; }
    // The findings shown, as listed.
    QStringList FindingTexts() const;

signals:
    void UnsavedChanged(bool unsaved);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ChooseFolder();
    void ProgramChosen(int index);
    void ShowProgramChoice();
    // Reads the draft of the program from its file again, dropping what was not saved.
    void Reload();
    void ShowState();

    // Runs an operation on the draft as one step; a refusal is said in a box.
    bool Apply(const QString& name, const DraftSession::Operation& operation);
    bool SetRow(std::size_t row, const core::RowSettings& settings);
    // Adds `rows` after the chosen rows (at the end when none is chosen) and chooses them.
    void InsertRows(const QString& name, std::vector<core::TimerData> rows);
    // The chosen rows, or every row when none is chosen.
    std::vector<std::size_t> ChosenOrAll() const;

    void NewRow();
    void Shift();
    void SetFields();
    void Generate();
    void CopyToProgram();
    void Check();
    void ShowFindings(const std::vector<core::Finding>& findings);
    void ShowSaving(const core::DraftSaving& saving);

    ui::Dialogs& m_dialogs;
    BulkDialogs& m_bulkDialogs;
    core::history::WriteRecorder m_recorder;
    FolderSource m_folderSource;
    FolderChosen m_folderChosen;
    std::string m_sourceFolder;  // what the folder source said when last asked
    std::string m_folder;
    core::CardFileId m_program{core::CardFileKind::GeneralSchedule, 0};

    DraftSession m_session;
    DraftTableModel m_model;

    QLineEdit* m_folderEdit = nullptr;
    QComboBox* m_programs = nullptr;
    QTableView* m_table = nullptr;
    QListWidget* m_findings = nullptr;
    QLabel* m_status = nullptr;
    std::vector<QPushButton*> m_buttons;  // in BulkCommand order
};

}  // namespace pages
