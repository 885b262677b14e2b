/*
 * Lets a person edit one program of a card folder as a table of timers. A folder, taken from
 * another page or chosen here, is opened by OpenFolder, which settles writes cut short and calls
 * Reload; Reload opens the program's draft and hands it to the DraftSession, whose draft the table
 * model shows. Buttons and shortcuts go through Run, and each edit goes through Apply to the
 * session, which keeps the undo steps; the session's RowsChanged signal refreshes the model and
 * the button and status states. Controls are built on first need by EnsureBuilt, and Save checks
 * the rows before writing them through the recorder.
 */
#include "pages/bulk/BulkPage.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/check/ProgramInPlace.h"
#include "core/editing/NearbyRows.h"
#include "core/editing/RowText.h"
#include "pages/CommandGuard.h"
#include "pages/Messages.h"
#include "pages/bulk/BulkIds.h"
#include "pages/bulk/BulkTexts.h"
#include "pages/bulk/DraftCellDelegate.h"
#include "pages/bulk/ProgramChoices.h"
#include "pages/overview/CardOverview.h"
#include "pages/overview/FindingsView.h"
#include "pages/overview/TaggedControl.h"
#include "ui/DialogFont.h"

namespace pages {

using namespace bulk_ids;

namespace {


// A command's caption, left untranslated and marked under the "Bulk" context, and its shortcut; an
// empty key means the command has no shortcut.
struct CommandButton {
    const char* caption;
    QKeySequence key;
};

// Captions and shortcuts of the commands, in BulkCommand order.
const CommandButton& ButtonOf(BulkCommand command) {
    // Twelve entries indexed by the BulkCommand value, so their order must follow the enum;
    // BuildControls asks only for values below BulkCommand::Count.
    static const CommandButton buttons[] = {
        {QT_TRANSLATE_NOOP("Bulk", "新增"), QKeySequence(Qt::Key_Insert)},
        {QT_TRANSLATE_NOOP("Bulk", "复制行"), QKeySequence()},
        {QT_TRANSLATE_NOOP("Bulk", "删除"), QKeySequence(QKeySequence::Delete)},
        {QT_TRANSLATE_NOOP("Bulk", "排序"), QKeySequence()},
        {QT_TRANSLATE_NOOP("Bulk", "平移..."), QKeySequence()},
        {QT_TRANSLATE_NOOP("Bulk", "批量设置..."), QKeySequence()},
        {QT_TRANSLATE_NOOP("Bulk", "由作息表生成..."), QKeySequence()},
        {QT_TRANSLATE_NOOP("Bulk", "复制到程序..."), QKeySequence()},
        {QT_TRANSLATE_NOOP("Bulk", "撤销"), QKeySequence(QKeySequence::Undo)},
        {QT_TRANSLATE_NOOP("Bulk", "重做"), QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {QT_TRANSLATE_NOOP("Bulk", "检查"), QKeySequence()},
        {QT_TRANSLATE_NOOP("Bulk", "保存"), QKeySequence(QKeySequence::Save)},
    };
    return buttons[static_cast<std::size_t>(command)];
}

// The message of a save that failed without a file error of its own.
QString RefusedStatusText(core::Status status) {
    // Only these three statuses have a message of their own; any other gives an empty text, which
    // ShowSaving takes as the cue to show a plain file error.
    switch (status) {
    case core::Status::TooManyMusicFiles: return MessageText(core::EditorMessage::TooManyMusicFiles);
    case core::Status::MusicNameTooLong: return MessageText(core::EditorMessage::MusicNameTooLong);
    case core::Status::ProgramFull: return MessageText(core::EditorMessage::ProgramFull);
    default: return {};
    }
}

// True when at least one finding is an error; warnings alone, or no findings at all, give false.
bool HasErrors(const std::vector<core::Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const core::Finding& f) { return f.severity == core::Severity::Error; });
}

}  // namespace

// Only the session and model are wired here, with no controls yet. The model's setter sends each
// cell edit through SetRow, so a typed change becomes an undoable step like any command.
BulkPage::BulkPage(ui::Dialogs& dialogs, BulkDialogs& bulkDialogs, core::history::WriteRecorder recorder,
                   QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_bulkDialogs(bulkDialogs), m_recorder(std::move(recorder)) {
    // ShowState returns early until the controls exist, so this is harmless before the page is
    // built.
    connect(&m_session, &DraftSession::RowsChanged, this, [this] {
        m_model.Refresh();
        ShowState();
    });
    connect(&m_session, &DraftSession::UnsavedChanged, this, &BulkPage::UnsavedChanged);
    m_model.SetSetter([this](std::size_t row, const core::RowSettings& settings) { return SetRow(row, settings); });
}

BulkPage::~BulkPage() {
    // The draft and the model go before the controls that show them: they tell them nothing more.
    m_session.disconnect(this);
    // The undo stack was connected on its own in BuildControls, so it is cut loose separately.
    m_session.Steps().disconnect(this);
    if (m_table) m_table->setModel(nullptr);
}

// Public entry points call this, so opening a folder or program works before the page has ever
// been shown.
void BulkPage::EnsureBuilt() {
    if (!Built()) BuildControls();
}

void BulkPage::BuildControls() {
    setFont(ui::DialogFont());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    auto* top = new QHBoxLayout;
    top->addWidget(Tagged(new QLabel(QCoreApplication::translate("Bulk", "卡文件夹："), this), kFolderLabel));
    m_folderEdit = Tagged(new QLineEdit(this), kFolder);
    m_folderEdit->setReadOnly(true);
    top->addWidget(m_folderEdit, 1);
    auto* open = Tagged(new QPushButton(QCoreApplication::translate("Bulk", "打开..."), this), kOpenFolder);
    // The guard gets the folder as its path, since no program file is in play yet.
    connect(open, &QPushButton::clicked, this, [this] { RunGuarded(this, m_dialogs, m_folder, [this] { ChooseFolder(); }); });
    top->addWidget(open);
    top->addWidget(Tagged(new QLabel(QCoreApplication::translate("Bulk", "程序："), this), kProgramLabel));
    m_programs = Tagged(new QComboBox(this), kProgram);
    // The items follow EditablePrograms order; ProgramChosen and ShowProgramChoice both map
    // between index and program through that same list.
    for (const core::CardFileId& program : EditablePrograms()) m_programs->addItem(ProgramChoiceText(program));
    // activated fires only on a person's choice, not on setCurrentIndex, so ShowProgramChoice
    // putting the box back does not reopen a program.
    connect(m_programs, &QComboBox::activated, this, &BulkPage::ProgramChosen);
    top->addWidget(m_programs);
    layout->addLayout(top);

    // Two rows of buttons: editing the rows, then undo, the check and the save.
    constexpr int kFirstRowButtons = 6;
    QHBoxLayout* row = nullptr;
    // With kFirstRowButtons at 6 and twelve commands, c from 0 to 5 fills the first row and 6 to
    // 11 the second; a new row starts whenever c % 6 is 0.
    for (int c = 0; c < static_cast<int>(BulkCommand::Count); ++c) {
        if (c % kFirstRowButtons == 0) {
            row = new QHBoxLayout;
            layout->addLayout(row);
        }
        const auto command = static_cast<BulkCommand>(c);
        const CommandButton& look = ButtonOf(command);
        // The id is kFirstCommand plus the command's value, so button ids follow BulkCommand
        // order.
        auto* button = Tagged(new QPushButton(TranslatedBulk(look.caption), this), kFirstCommand + c);
        button->setAutoDefault(false);
        if (!look.key.isEmpty()) {
            button->setToolTip(look.key.toString(QKeySequence::NativeText));
            auto* shortcut = new QShortcut(look.key, this);
            // The shortcut fires only while focus is inside this page, so keys like Save or Delete
            // on other tabs are left alone.
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
            // The shortcut and the button both go through Run, so each takes the same guard and
            // draft checks.
            connect(shortcut, &QShortcut::activated, this, [this, command] { Run(command); });
        }
        connect(button, &QPushButton::clicked, this, [this, command] { Run(command); });
        row->addWidget(button);
        m_buttons.push_back(button);
    }
    // Copy and paste have shortcuts but no buttons; they run under the folder's guard rather than
    // the program file's guard that Run uses.
    const auto shortcut = [this](QKeySequence key, void (BulkPage::*action)()) {
        auto* s = new QShortcut(key, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, [this, action] { RunGuarded(this, m_dialogs, m_folder, [&] { (this->*action)(); }); });
    };
    shortcut(QKeySequence::Copy, &BulkPage::CopyRows);
    shortcut(QKeySequence::Paste, &BulkPage::PasteRows);

    m_table = Tagged(new QTableView(this), kTable);
    m_table->setModel(&m_model);
    auto* cells = new DraftCellDelegate(m_table);
    m_table->setItemDelegate(cells);
    // Told once the editor has closed, not from inside its commit.
    connect(cells, &DraftCellDelegate::Refused, this, [this](const QString& message) { m_dialogs.ShowMessage(this, message); },
            Qt::QueuedConnection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Typing any key in a cell starts editing it, besides double click and the platform edit key.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Widths from the longest text a column shows, not measured over the rows: a full program
    // opens as fast as an empty one.
    const QFontMetrics metrics = m_table->fontMetrics();
    // Each column gets its sample text's width plus 14 pixels of room.
    const auto width = [&](const QString& text) { return metrics.horizontalAdvance(text) + 14; };
    core::TimerRecord everyDay;
    everyDay.weekdays = 0x7F;
    // One sample for each column in DraftColumn order from column 0; the weekdays sample is the
    // text of a record with every weekday bit of everyDay set.
    const QString widest[] = {QStringLiteral("512"),      ModeText(core::kMusicTimer), QStringLiteral("00:00:00"),
                              QStringLiteral("00:00:00"), WeekdaysText(everyDay, true), QStringLiteral("1,2,3,4"),
                              QStringLiteral("1 2 3"),    QStringLiteral("108.0MHz"),  MediumChoices().at(1),
                              PlayModeText(0),            LoopModeText(0)};
    for (int c = 0; c < static_cast<int>(std::size(widest)); ++c) {
        // The wider of sample and caption wins, so a caption longer than "512" still fits its
        // column.
        m_table->setColumnWidth(c, std::max(width(widest[c]), width(DraftColumnCaption(static_cast<DraftColumn>(c)))));
    }
    // Only the Music column opens the music dialog; a double click elsewhere is left to the
    // table's own edit trigger.
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (static_cast<DraftColumn>(index.column()) == DraftColumn::Music)
            RunGuarded(this, m_dialogs, m_folder, [&] { EditMusic(static_cast<std::size_t>(index.row())); });
    });
    layout->addWidget(m_table, 1);

    m_findings = Tagged(new QListWidget(this), kFindings);
    m_findings->setWordWrap(true);
    // The findings list is capped at four text lines tall; longer lists scroll.
    m_findings->setMaximumHeight(metrics.height() * 4);
    layout->addWidget(m_findings);
    m_status = Tagged(new QLabel(this), kStatus);
    layout->addWidget(m_status);

    QUndoStack& steps = m_session.Steps();
    // Undo and Redo buttons follow the stack's availability without waiting for a row change.
    connect(&steps, &QUndoStack::canUndoChanged, this, &BulkPage::ShowState);
    connect(&steps, &QUndoStack::canRedoChanged, this, &BulkPage::ShowState);
    // The model takes whatever draft the session holds at build time, which may be none.
    m_model.SetDraft(m_session.Draft());
    ShowProgramChoice();
    ShowState();
}

// The folder source is compared with the last one seen, not with the open folder. Example: another
// page opens /a while this page shows /b, so /a is taken over, after MayLeave. If that source
// stays /a while a person opens /c here, later shows keep /c.
void BulkPage::showEvent(QShowEvent* event) {
    EnsureBuilt();
    QWidget::showEvent(event);
    // A folder opened on another page since the last look takes over; otherwise the draft is
    // read again, when it holds nothing unsaved, as the file may have changed meanwhile.
    const std::string source = m_folderSource ? m_folderSource() : std::string();
    if (!source.empty() && source != m_sourceFolder) {
        m_sourceFolder = source;
        // When the source is the folder already open, it is only remembered and the draft is
        // reread below.
        if (source != m_folder) {
            OpenFolder(source);
            return;
        }
    }
    // A draft holding unsaved edits is kept as it is rather than reread.
    if (!m_session.Unsaved()) Reload();
}

// Cancelling or an empty choice changes nothing; m_folderChosen hears of the folder only once it
// has really opened.
void BulkPage::ChooseFolder() {
    const std::optional<QString> folder = m_dialogs.BrowseForFolder(this);
    if (!folder || folder->isEmpty()) return;
    if (OpenFolder(folder->toStdString()) && m_folderChosen) m_folderChosen(m_folder);
}

bool BulkPage::OpenFolder(const std::string& folder) {
    EnsureBuilt();
    // MayLeave runs before m_folder changes, so unsaved edits are saved into the folder they came
    // from.
    if (folder.empty() || !MayLeave()) return false;
    m_folder = folder;
    m_folderEdit->setText(QString::fromStdString(folder));
    // A write of several files cut short on this card is finished or undone before it is read.
    m_recorder.SettlePending(folder);
    // Each message from the settling is shown in turn before the draft is read.
    for (const QString& settled : SettlementMessages(m_recorder.TakeSettlements())) m_dialogs.ShowMessage(this, settled);
    Reload();
    return true;
}

bool BulkPage::OpenProgram(core::CardFileId program) {
    EnsureBuilt();
    // Choosing the program already open skips the question about unsaved edits; when the person
    // refuses to leave, the box is put back on the current program.
    if (!(program == m_program) && !MayLeave()) {
        ShowProgramChoice();
        return false;
    }
    m_program = program;
    ShowProgramChoice();
    Reload();
    return true;
}

void BulkPage::ProgramChosen(int index) {
    const std::vector<core::CardFileId> programs = EditablePrograms();
    // An index outside the editable programs, such as -1, is ignored.
    if (index < 0 || index >= static_cast<int>(programs.size())) return;
    RunGuarded(this, m_dialogs, m_folder, [&] { OpenProgram(programs[static_cast<std::size_t>(index)]); });
}

void BulkPage::ShowProgramChoice() {
    const std::vector<core::CardFileId> programs = EditablePrograms();
    const auto at = std::find(programs.begin(), programs.end(), m_program);
    m_programs->setCurrentIndex(static_cast<int>(at - programs.begin()));
}

void BulkPage::Reload() {
    m_findings->clear();
    // With no folder the session holds no draft, which disables every command and asks for a
    // folder in the status line.
    if (m_folder.empty()) {
        m_session.Start(std::nullopt);
        return;
    }
    core::DraftOpening opening = core::OpenDraft(m_recorder.CardFiles(), m_folder, m_program.kind, m_program.program);
    if (!opening.draft) {
        // Nobody edits half a file: the reason is said and the table stays empty.
        if (opening.file.failure) {
            m_dialogs.ShowFileError(this, *opening.file.failure);
        } else {
            m_dialogs.ShowMessage(this, QCoreApplication::translate("Bulk", "%1 已损坏，不能在表格中编辑。请在全卡总览中查看检查结果。")
                                            .arg(QString::fromStdString(
                                                core::CardFileName(m_program.kind, m_program.program))));
        }
    }
    // The model lets go of the old draft before the session takes the new one, and is then given
    // whatever the session now holds.
    m_model.SetDraft(nullptr);
    m_session.Start(std::move(opening.draft));
    m_model.SetDraft(m_session.Draft());
    // The weekdays column shows only for the general schedule; other program kinds hide it.
    if (m_table) m_table->setColumnHidden(static_cast<int>(DraftColumn::Weekdays),
                                          m_program.kind != core::CardFileKind::GeneralSchedule);
}

void BulkPage::ShowState() {
    if (!Built()) return;
    const core::ProgramDraft* draft = m_session.Draft();
    for (int c = 0; c < static_cast<int>(BulkCommand::Count); ++c) {
        const auto command = static_cast<BulkCommand>(c);
        // Every command needs a draft; Undo and Redo also need a step to undo or redo.
        bool enabled = draft != nullptr;
        if (command == BulkCommand::Undo) enabled = enabled && m_session.Steps().canUndo();
        if (command == BulkCommand::Redo) enabled = enabled && m_session.Steps().canRedo();
        m_buttons[static_cast<std::size_t>(c)]->setEnabled(enabled);
    }
    if (!draft) {
        // With a folder but no draft the status is left empty, since Reload has already said why.
        m_status->setText(m_folder.empty() ? QCoreApplication::translate("Bulk", "请打开卡文件夹") : QString());
        return;
    }
    const QString file = QString::fromStdString(core::CardFileName(m_program.kind, m_program.program));
    // Example: a file with 12 timers and edits shows its file name, 12 and the unsaved note; once
    // saved, only name and count.
    m_status->setText(m_session.Unsaved() ? QCoreApplication::translate("Bulk", "%1：%2 个定时，有未保存的修改").arg(file).arg(draft->size())
                                          : QCoreApplication::translate("Bulk", "%1：%2 个定时").arg(file).arg(draft->size()));
}

bool BulkPage::MayLeave() {
    // A draft with nothing unsaved lets the page move on without asking.
    if (!m_session.Unsaved()) return true;
    switch (m_dialogs.AskUnsaved(this, UnsavedQuestion(m_program))) {
    // Leaving is allowed only when the save succeeded; a failed or refused save keeps the person
    // here.
    case ui::Dialogs::UnsavedChoice::Save: return Save();
    // Discarding rereads the file, so the session no longer holds unsaved edits.
    case ui::Dialogs::UnsavedChoice::Discard: Reload(); return true;
    case ui::Dialogs::UnsavedChoice::Cancel: return false;
    }
    return false;
}

// The session runs the operation as a step named for the undo list; a refusal is shown and false
// returned, so callers change no selection.
bool BulkPage::Apply(const QString& name, const DraftSession::Operation& operation) {
    const core::DraftAnswer refusal = m_session.Apply(name, operation);
    if (refusal) m_dialogs.ShowMessage(this, DraftRefusalMessage(*refusal));
    return !refusal;
}

bool BulkPage::SetRow(std::size_t row, const core::RowSettings& settings) {
    // A one-row Set, used both by cell edits through the model and by the music dialog.
    const std::size_t rows[] = {row};
    return Apply(QCoreApplication::translate("Bulk", "修改"), [&](core::ProgramDraft& draft) { return draft.Set(rows, settings); });
}

// With whole-row selection each selected row gives one index; the result is ascending, and empty
// before the controls exist.
std::vector<std::size_t> BulkPage::ChosenRows() const {
    std::vector<std::size_t> rows;
    if (!m_table) return rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows()) {
        rows.push_back(static_cast<std::size_t>(index.row()));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Replaces the selection with whole rows, from column 0 to the last; the current index moves to
// column 1 of the last row given without changing the selection. An empty list clears it.
void BulkPage::ChooseRows(const std::vector<std::size_t>& rows) {
    EnsureBuilt();
    QItemSelection selection;
    for (std::size_t row : rows) {
        const int r = static_cast<int>(row);
        selection.select(m_model.index(r, 0), m_model.index(r, kDraftColumnCount - 1));
    }
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!rows.empty()) {
        m_table->selectionModel()->setCurrentIndex(m_model.index(static_cast<int>(rows.back()), 1),
                                                   QItemSelectionModel::NoUpdate);
    }
}

// Nothing chosen means every row of the draft; with no draft the list stays empty.
std::vector<std::size_t> BulkPage::ChosenOrAll() const {
    std::vector<std::size_t> rows = ChosenRows();
    if (rows.empty() && Draft()) {
        for (std::size_t row = 0; row < Draft()->size(); ++row) rows.push_back(row);
    }
    return rows;
}

void BulkPage::InsertRows(const QString& name, std::vector<core::TimerData> rows) {
    const std::vector<std::size_t> chosen = ChosenRows();
    // New rows go right after the last chosen row, else at the end. Example: rows 2 and 5 chosen
    // and three pasted give at 6, and rows 6, 7 and 8 are selected after.
    const std::size_t at = chosen.empty() ? Draft()->size() : chosen.back() + 1;
    // The count is taken before the rows are moved into the operation.
    const std::size_t count = rows.size();
    if (!Apply(name, [&](core::ProgramDraft& draft) { return draft.Insert(at, std::move(rows)); })) return;
    std::vector<std::size_t> added(count);
    for (std::size_t i = 0; i < count; ++i) added[i] = at + i;
    ChooseRows(added);
}

void BulkPage::Run(BulkCommand command) {
    EnsureBuilt();
    if (!Draft()) return;
    // The guard's path is the program's file on the card.
    RunGuarded(this, m_dialogs, core::CardFilePath(m_folder, m_program.kind, m_program.program), [&] {
        // The selection is read once, before any command can change it.
        const std::vector<std::size_t> chosen = ChosenRows();
        switch (command) {
        case BulkCommand::NewRow: NewRow(); break;
        case BulkCommand::Duplicate:
            // Copies land after the last chosen row; rows 1 and 4 chosen give copies at 5 and 6,
            // which become the selection.
            if (Apply(QCoreApplication::translate("Bulk", "复制行"), [&](core::ProgramDraft& d) { return d.Duplicate(chosen); }) && !chosen.empty()) {
                std::vector<std::size_t> copies(chosen.size());
                for (std::size_t i = 0; i < copies.size(); ++i) copies[i] = chosen.back() + 1 + i;
                ChooseRows(copies);
            }
            break;
        case BulkCommand::Delete:
            // The old indices no longer match once rows are gone, so the selection is cleared.
            if (Apply(QCoreApplication::translate("Bulk", "删除"), [&](core::ProgramDraft& d) { return d.Delete(chosen); })) ChooseRows({});
            break;
        case BulkCommand::Sort: Apply(QCoreApplication::translate("Bulk", "排序"), [](core::ProgramDraft& d) { return d.SortByStart(); }); break;
        case BulkCommand::Shift: Shift(); break;
        case BulkCommand::Set: SetFields(); break;
        case BulkCommand::Generate: Generate(); break;
        case BulkCommand::CopyToProgram: CopyToProgram(); break;
        // Undo and redo act on the stack directly, not through Apply, and make no new step.
        case BulkCommand::Undo: m_session.Steps().undo(); break;
        case BulkCommand::Redo: m_session.Steps().redo(); break;
        case BulkCommand::Check: Check(); break;
        case BulkCommand::Save: Save(); break;
        case BulkCommand::Count: break;
        }
    });
}

// One fresh row of the program's kind, placed like any insert.
void BulkPage::NewRow() { InsertRows(QCoreApplication::translate("Bulk", "新增"), {core::NewRow(m_program.kind)}); }

void BulkPage::Shift() {
    const std::optional<int> minutes = m_bulkDialogs.AskShiftMinutes(this);
    // A cancel or a move of zero minutes makes no step.
    if (!minutes || *minutes == 0) return;
    std::vector<std::size_t> rows = ChosenOrAll();
    // A bell just outside the rows chosen (a lesson's preparatory bell) is offered along.
    const std::vector<std::size_t> near = core::RowsNearChosen(m_session.Draft()->rows(), rows);
    if (!near.empty() && m_dialogs.Confirm(this, NearbyRowsQuestion(m_session.Draft()->rows(), near))) {
        rows.insert(rows.end(), near.begin(), near.end());
        // The nearby rows are merged and the list sorted again before the draft gets it.
        std::sort(rows.begin(), rows.end());
    }
    Apply(QCoreApplication::translate("Bulk", "平移"), [&](core::ProgramDraft& d) { return d.Shift(rows, *minutes); });
}

void BulkPage::SetFields() {
    const std::optional<core::RowSettings> settings = m_bulkDialogs.AskSettings(this, m_program.kind);
    // Settings equal to default RowSettings mean no field was ticked, so no step is made.
    if (!settings || *settings == core::RowSettings{}) return;
    const std::vector<std::size_t> rows = ChosenOrAll();
    Apply(QCoreApplication::translate("Bulk", "批量设置"), [&](core::ProgramDraft& d) { return d.Set(rows, *settings); });
}

void BulkPage::Generate() {
    std::optional<GeneratedBells> bells = m_bulkDialogs.AskBells(this, m_program.kind);
    if (!bells) return;
    // Replacing swaps all rows in one step; appending first clears the selection, so InsertRows
    // puts the bells at the end.
    if (bells->replace) {
        Apply(QCoreApplication::translate("Bulk", "由作息表生成"), [&](core::ProgramDraft& d) { return d.ReplaceAll(std::move(bells->rows)); });
    } else {
        ChooseRows({});
        InsertRows(QCoreApplication::translate("Bulk", "由作息表生成"), std::move(bells->rows));
    }
}

void BulkPage::CopyToProgram() {
    const std::vector<std::size_t> chosen = ChosenRows();
    // With no rows chosen the refusal is shown before any dialog is asked.
    if (chosen.empty()) {
        m_dialogs.ShowMessage(this, DraftRefusalMessage({core::DraftProblem::NoRowsChosen, {}}));
        return;
    }
    const std::optional<core::CardFileId> target = m_bulkDialogs.AskTargetProgram(this, m_program);
    if (!target || *target == m_program) return;
    std::vector<core::TimerData> rows;
    // The rows are copied out before OpenProgram replaces the draft, then changed by CopyableRows
    // to suit the target's kind.
    for (std::size_t row : chosen) rows.push_back(Draft()->rows()[row]);
    rows = core::CopyableRows(rows, target->kind);
    // The rows join the target's draft as one step not saved yet.
    if (!OpenProgram(*target) || !Draft()) return;
    ChooseRows({});
    InsertRows(QCoreApplication::translate("Bulk", "复制到程序"), std::move(rows));
}

void BulkPage::EditMusic(std::size_t row) {
    const core::ProgramDraft* draft = Draft();
    // Only rows in range whose mode is a music timer have a music list to edit.
    if (!draft || row >= draft->size() || draft->rows()[row].record.mode != core::kMusicTimer) return;
    const std::optional<std::vector<std::u16string>> names = m_bulkDialogs.EditMusic(this, draft->rows()[row].musicNames);
    // An unchanged list makes no step.
    if (!names || *names == draft->rows()[row].musicNames) return;
    core::RowSettings settings;
    settings.music = *names;
    SetRow(row, settings);
}

void BulkPage::CopyRows() {
    const core::ProgramDraft* draft = Draft();
    if (!draft) return;
    std::vector<core::TimerData> rows;
    for (std::size_t row : ChosenRows()) rows.push_back(draft->rows()[row]);
    if (rows.empty()) return;
    // The chosen rows go to the clipboard as tab text in the program's kind; with nothing chosen
    // the clipboard is left as it was.
    QGuiApplication::clipboard()->setText(QString::fromStdString(core::RowsToTabText(rows, m_program.kind)));
}

void BulkPage::PasteRows() {
    if (!Draft()) return;
    core::RowsFromText pasted =
        core::RowsFromTabText(QGuiApplication::clipboard()->text().toStdString(), m_program.kind);
    // Any error in the pasted text adds no rows at all; its messages are listed one per line under
    // the heading.
    if (!pasted.errors.empty()) {
        m_dialogs.ShowMessage(this, QCoreApplication::translate("Bulk", "粘贴的内容有误，没有加入任何定时：") + QLatin1Char('\n') +
                                        RowTextErrorMessages(pasted.errors).join(QLatin1Char('\n')));
        return;
    }
    if (pasted.rows.empty()) return;
    InsertRows(QCoreApplication::translate("Bulk", "粘贴"), std::move(pasted.rows));
}

void BulkPage::ShowFindings(const std::vector<core::Finding>& findings) {
    m_findings->clear();
    for (const core::Finding& finding : findings) {
        // Each finding shows its severity's icon and text, with the severity named in its tooltip.
        auto* item = new QListWidgetItem(SeverityIcon(*style(), finding.severity), FindingText(finding));
        item->setToolTip(SeverityText(finding.severity));
        m_findings->addItem(item);
    }
    // An empty result still shows one line saying no problems were found, which FindingTexts then
    // returns.
    if (findings.empty()) m_findings->addItem(QCoreApplication::translate("Overview", "没有发现问题。"));
}

QStringList BulkPage::FindingTexts() const {
    QStringList texts;
    // Before the controls exist there are no texts.
    if (!m_findings) return texts;
    for (int row = 0; row < m_findings->count(); ++row) texts << m_findings->item(row)->text();
    return texts;
}

void BulkPage::Check() {
    // The draft rows are checked as though they stood in place of the program's file on the card.
    const auto findings = core::CheckProgramInPlace(m_recorder.CardFiles(), m_folder,
                                                    {m_program.kind, m_program.program}, Draft()->rows());
    if (!findings.ok()) {
        // A failed check with a file error shows it; one without an error shows nothing, and the
        // list stays as it was.
        if (findings.error()) m_dialogs.ShowFileError(this, *findings.error());
        return;
    }
    ShowFindings(*findings);
}

bool BulkPage::Save() {
    // Built first, since MayLeave can call Save while the page has never been shown.
    EnsureBuilt();
    core::ProgramDraft* draft = m_session.Draft();
    if (!draft) return false;
    // The findings come first; errors among them are saved only on the person's word.
    const auto findings = core::CheckProgramInPlace(m_recorder.CardFiles(), m_folder,
                                                    {m_program.kind, m_program.program}, draft->rows());
    // When the check itself fails, the save goes ahead without asking.
    if (findings.ok()) {
        ShowFindings(*findings);
        if (HasErrors(*findings) && !m_dialogs.Confirm(this, QCoreApplication::translate("Bulk", "检查发现错误（见下方列表）。仍要保存吗？")))
            return false;
    }
    const core::DraftSaving saving = core::SaveDraft(*draft, m_recorder, m_folder);
    m_session.NoteSaved();
    ShowSaving(saving);
    return saving.saved;
}

void BulkPage::ShowSaving(const core::DraftSaving& saving) {
    // Each outcome is shown on its own, so one save can bring several messages.
    if (saving.saved) m_dialogs.ShowMessage(this, MessageText(core::EditorMessage::Saved));
    if (saving.refusal) m_dialogs.ShowMessage(this, DraftRefusalMessage(*saving.refusal));
    if (saving.failure) {
        const QString refused = RefusedStatusText(saving.failure->status);
        // A failure's own file error comes first, then a status with its own message, else a plain
        // error naming the program's file path.
        if (saving.failure->error) {
            m_dialogs.ShowFileError(this, *saving.failure->error);
        } else if (!refused.isEmpty()) {
            m_dialogs.ShowMessage(this, refused);
        } else {
            m_dialogs.ShowFileError(this, core::FileError(core::FileErrorCause::Generic,
                                                          core::CardFilePath(m_folder, m_program.kind, m_program.program)));
        }
    }
    if (saving.noHistoryCopy) m_dialogs.ShowMessage(this, NoHistoryCopyMessage());
    // Each settlement message from the write is shown after the save's own messages.
    for (const QString& settled : SettlementMessages(saving.settled)) m_dialogs.ShowMessage(this, settled);
}

}  // namespace pages
