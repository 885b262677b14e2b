/*
 * Shows a card folder's overview. The controls are built on first show or on first use, and the
 * card is read on a worker thread through QtConcurrent and m_loading; each result goes to every
 * view in tab order. OpenFolder starts a reading, or queues the folder while one runs. OnLoaded,
 * reached from the watcher or from WaitForWork, shows the result and then starts the queued
 * folder. The busy and idle state of the status bar is shared with the report export, and the
 * calendar chosen in the holiday dialog travels into each later reading as extra findings.
 */
#include "pages/overview/OverviewPage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QtConcurrent/QtConcurrentRun>

#include "pages/CommandGuard.h"
#include "pages/overview/DayView.h"
#include "pages/overview/HistoryView.h"
#include "pages/overview/FindingsView.h"
#include "pages/overview/OverviewIds.h"
#include "pages/overview/TaggedControl.h"
#include "pages/overview/TimerTableView.h"
#include "pages/overview/WeekPictureView.h"
#include "ui/DialogFont.h"
#include "ui/DialogUnits.h"

namespace pages {

using namespace overview_ids;

// The report's Busy and Finished signals drive the same status bar and buttons as reading does.
OverviewPage::OverviewPage(ui::Dialogs& dialogs, core::FileSystem& fs, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_fs(fs), m_report(dialogs, *this) {
    setFont(ui::DialogFont());
    connect(&m_loading, &QFutureWatcher<CardOverview>::finished, this, &OverviewPage::OnLoaded);
    connect(&m_report, &ReportExport::Busy, this, &OverviewPage::ShowBusy);
    connect(&m_report, &ReportExport::Finished, this, &OverviewPage::ShowIdle);
}

OverviewPage::~OverviewPage() {
    // The worker holds the file system: let it end before that goes.
    if (m_loadPending) m_loading.waitForFinished();
}

void OverviewPage::setVisible(bool visible) {
    if (visible) EnsureBuilt();
    QWidget::setVisible(visible);
}

// ShowIdle runs after building so that a page with no card yet asks for a folder.
void OverviewPage::EnsureBuilt() {
    if (Built()) return;
    BuildControls();
    ShowIdle();
}

// Each box is in dialog units and becomes pixels at this page's dpi, so the layout scales with the
// screen.
void OverviewPage::BuildControls() {
    const int dpi = ui::DialogDpi(this);
    const auto place = [this, dpi](QWidget* control, ui::DialogBox box) {
        control->setParent(this);
        control->setGeometry(ui::DialogBoxToPixels(box, dpi));
    };
    place(Tagged(new QLabel(QCoreApplication::translate("Overview", "卡文件夹："), this), kFolderLabel),
          {8, 10, 42, 10});
    m_folderEdit = Tagged(new QLineEdit(this), kFolder);
    m_folderEdit->setReadOnly(true);
    place(m_folderEdit, {50, 8, 128, 14});
    m_openButton =
        Tagged(new QPushButton(QCoreApplication::translate("Overview", "打开..."), this), kOpenFolder);
    place(m_openButton, {182, 7, 40, 16});
    m_refreshButton =
        Tagged(new QPushButton(QCoreApplication::translate("Overview", "刷新"), this), kRefresh);
    place(m_refreshButton, {226, 7, 40, 16});
    m_exportButton =
        Tagged(new QPushButton(QCoreApplication::translate("Overview", "导出报告..."), this), kExport);
    place(m_exportButton, {270, 7, 66, 16});
    m_holidaysButton =
        Tagged(new QPushButton(QCoreApplication::translate("Overview", "导入节假日..."), this), kImportHolidays);
    place(m_holidaysButton, {340, 7, 68, 16});

    // m_tabs must be set before the first AddView: AddView calls EnsureBuilt, and Built() tests
    // m_tabs, so without it BuildControls would run again.
    m_tabs = Tagged(new QTabWidget(this), kViews);
    place(m_tabs, {8, 28, 400, 330});
    // Made as children of the page, so that they measure with its font from the start.
    AddView(new TimerTableView(this), QCoreApplication::translate("Overview", "定时一览"));
    AddView(new FindingsView(this), QCoreApplication::translate("Overview", "检查结果"));
    AddView(new WeekPictureView(this), QCoreApplication::translate("Overview", "一周图"));
    AddView(new DayView(this), QCoreApplication::translate("Overview", "按日期查看"));
    // The history view gets its own WriteRecorder over the same file system; a restore makes the
    // page read the card again.
    auto* history = new HistoryView(m_dialogs, core::history::WriteRecorder(m_fs), this);
    AddView(history, QCoreApplication::translate("Overview", "历史"));
    connect(history, &HistoryView::CardRestored, this, &OverviewPage::Refresh);

    m_status = new QLabel(this);
    place(m_status, {8, 362, 250, 10});
    m_progress = Tagged(new QProgressBar(this), kProgress);
    place(m_progress, {262, 362, 146, 10});

    connect(m_openButton, &QPushButton::clicked, this, &OverviewPage::ChooseFolder);
    connect(m_refreshButton, &QPushButton::clicked, this, &OverviewPage::Refresh);
    connect(m_exportButton, &QPushButton::clicked, this, [this] { m_report.Export(m_overview); });
    connect(m_holidaysButton, &QPushButton::clicked, this, &OverviewPage::ImportHolidays);
}

void OverviewPage::ImportHolidays() {
    // A second click while the dialog is open does nothing, and so does a click before any folder
    // is open.
    if (m_holidayDialog != nullptr || m_folder.empty()) return;
    m_holidayDialog = new HolidayImportDialog(m_dialogs, m_fs, m_folder, core::history::WriteRecorder(m_fs), this);
    m_holidayDialog->setAttribute(Qt::WA_DeleteOnClose);
    // Only an accepted close replaces m_calendar, so a cancel keeps the calendar used before;
    // Refresh then reads the card again so that the new calendar's findings appear.
    connect(m_holidayDialog, &QDialog::finished, this, [this](int result) {
        if (result == QDialog::Accepted) {
            // From now on the findings say where the card's lists differ from this calendar.
            m_calendar = m_holidayDialog->Choice();
            Refresh();
        }
        m_holidayDialog = nullptr;
    });
    // open() returns at once; the outcome arrives through finished.
    m_holidayDialog->open();
}

void OverviewPage::AddView(OverviewView* view, const QString& title) {
    EnsureBuilt();
    m_tabs->addTab(view, title);
    m_views.push_back(view);
    connect(view, &OverviewView::OpenRequested, this, &OverviewPage::Open);
    // A view added after a reading gets the current card now instead of waiting for the next one.
    if (m_overview) view->Show(*m_overview);
}

void OverviewPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A folder opened on another page since the last look takes over; otherwise the card shown
    // is read again, as it may have changed on the other pages or on disk.
    const std::string source = m_folderSource ? m_folderSource() : std::string();
    if (!source.empty() && source != m_sourceFolder) {
        m_sourceFolder = source;
        OpenFolder(source);
    } else {
        Refresh();
    }
}

void OverviewPage::ChooseFolder() {
    const std::optional<QString> folder = m_dialogs.BrowseForFolder(this);
    // A cancelled browse, or an empty choice, leaves the current folder alone.
    if (!folder || folder->isEmpty()) return;
    OpenFolder(folder->toStdString());
}

void OverviewPage::OpenFolder(const std::string& folder) {
    // An empty folder is ignored, so Refresh does nothing before the first folder.
    if (folder.empty()) return;
    EnsureBuilt();
    m_folder = folder;
    m_folderEdit->setText(QString::fromStdString(folder));
    // The edit shows the new folder at once; while a reading runs, only the last folder asked for
    // is kept and read afterwards.
    if (m_loadPending) {
        m_queuedFolder = folder;
        return;
    }
    ShowBusy(QCoreApplication::translate("Overview", "正在读取卡……"));
    m_loadPending = true;
    core::FileSystem* fs = &m_fs;
    // The worker gets copies of the folder and the calendar as they are now, so a calendar chosen
    // later applies only from the next reading. It holds the file system by pointer, which is why
    // the destructor waits for it.
    m_loading.setFuture(QtConcurrent::run([fs, folder, calendar = m_calendar] {
        CardOverview overview = LoadCardOverview(*fs, folder);
        if (calendar) AddCalendarFindings(overview, *calendar);
        return overview;
    }));
}

void OverviewPage::Refresh() { OpenFolder(m_folder); }

void OverviewPage::WaitForWork() {
    // The loop goes on because OnLoaded may start a queued reading; it stops only when neither a
    // reading nor a report is pending.
    while (m_loadPending || m_report.Pending()) {
        // A watcher that never had a future would wait for ever.
        if (m_loadPending) m_loading.waitForFinished();
        OnLoaded();
        m_report.WaitForWork();
    }
}

void OverviewPage::OnLoaded() {
    // Called by the watcher and by WaitForWork; whichever comes second finds nothing to do.
    if (!m_loadPending) return;
    m_loadPending = false;
    // What the reading threw (memory running out on a huge card) comes out here: the card named,
    // and the page keeps what it showed.
    RunGuarded(this, m_dialogs, m_folder,
               [this] { m_overview = std::make_shared<const CardOverview>(m_loading.future().takeResult()); });
    ShowIdle();
    for (OverviewView* view : m_views) view->Show(*m_overview);
    if (m_queuedFolder) {
        // Copied out and reset first, so the next reading starts with nothing queued.
        const std::string next = *m_queuedFolder;
        m_queuedFolder.reset();
        OpenFolder(next);
    }
}

void OverviewPage::ShowBusy(const QString& what) {
    if (!Built()) return;
    m_status->setText(what);
    // The work does not say how far it is: the bar only moves.
    m_progress->setRange(0, 0);
    m_progress->show();
    m_exportButton->setEnabled(false);
    m_holidaysButton->setEnabled(false);
}

void OverviewPage::ShowIdle() {
    // While either job is still pending the busy state stays; the job that finishes last brings
    // the idle state.
    if (!Built() || m_loadPending || m_report.Pending()) return;
    m_progress->setRange(0, 1);
    m_progress->hide();
    m_exportButton->setEnabled(m_overview != nullptr);
    // Holiday import is offered only when the card's date lists were read without failure.
    m_holidaysButton->setEnabled(m_overview != nullptr && m_overview->listFailure == std::nullopt);
    if (!m_overview) {
        m_status->setText(QCoreApplication::translate("Overview", "请打开卡文件夹"));
        return;
    }
    std::size_t timers = 0;
    // Example: files with 4, 0 and 2 timers and 5 findings show "共 6 个定时，5 条检查结果".
    for (const core::CardFile& file : m_overview->card.files) timers += file.timers.size();
    m_status->setText(QCoreApplication::translate("Overview", "共 %1 个定时，%2 条检查结果")
                          .arg(timers)
                          .arg(m_overview->findings.size()));
}

void OverviewPage::Open(const std::string& folder, core::CardFileId file, std::optional<int> timer) {
    // Without an opener, the views' requests to open a file are dropped.
    if (m_opener) m_opener(folder, file, timer);
}

}  // namespace pages
