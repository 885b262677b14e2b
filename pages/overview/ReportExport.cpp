#include "pages/overview/ReportExport.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QSettings>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include "pages/overview/OverviewReport.h"

namespace pages {

ReportExport::ReportExport(ui::Dialogs& dialogs, QWidget& owner) : m_dialogs(dialogs), m_owner(owner) {
    connect(&m_writing, &QFutureWatcher<bool>::finished, this, &ReportExport::OnWritten);
}

ReportExport::~ReportExport() {
    // The worker holds its share of the card: let it end before the watcher goes.
    if (m_pending) m_writing.waitForFinished();
}

namespace {

// The school or site the reports are for, remembered between runs.
constexpr const char* kSiteKey = "report/site";

QSettings Settings() { return QSettings(QStringLiteral("tavrel"), QStringLiteral("tavrel")); }

}  // namespace

void ReportExport::Export(std::shared_ptr<const CardOverview> overview) {
    if (!overview || m_pending) return;
    const std::optional<QString> site = m_dialogs.AskText(
        &m_owner, QCoreApplication::translate("Overview", "导出报告"),
        QCoreApplication::translate("Overview", "学校或场所（印在报告的标题上）："),
        Settings().value(QLatin1String(kSiteKey)).toString());
    if (!site) return;
    Settings().setValue(QLatin1String(kSiteKey), site->trimmed());
    const std::optional<QString> path =
        m_dialogs.AskSaveFile(&m_owner, QCoreApplication::translate("Overview", "导出报告"),
                              QCoreApplication::translate("Overview", "PDF 文件 (*.pdf)"));
    if (!path || path->isEmpty()) return;
    // A name typed without its extension is still a PDF file.
    m_path = path->endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? *path : *path + QStringLiteral(".pdf");
    emit Busy(QCoreApplication::translate("Overview", "正在写报告……"));
    // The worker keeps its own share of the card, whatever the page reads meanwhile.
    const QString target = m_path;
    const QString name = site->trimmed();
    m_pending = true;
    m_writing.setFuture(QtConcurrent::run([overview, target, name] { return WriteReport(target, *overview, name); }));
}

void ReportExport::WaitForWork() {
    // A watcher that never had a future would wait for ever.
    if (!m_pending) return;
    m_writing.waitForFinished();
    OnWritten();
}

void ReportExport::OnWritten() {
    // Called by the watcher and by WaitForWork; whichever comes second finds nothing to do.
    if (!m_pending) return;
    m_pending = false;
    const bool written = m_writing.future().takeResult();
    emit Finished();
    if (!written) {
        m_dialogs.ShowMessage(&m_owner, QCoreApplication::translate("Overview", "报告无法写入：%1").arg(m_path));
        return;
    }
    if (m_dialogs.Confirm(&m_owner, QCoreApplication::translate("Overview", "报告已保存到 %1。\n现在打开吗？")
                                        .arg(QDir::toNativeSeparators(m_path)))) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_path));
    }
}

}  // namespace pages
