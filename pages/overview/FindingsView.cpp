/*
 * Lists the check's findings for the card being shown, each with an icon for its severity.
 * Double-clicking a finding becomes a request to open its file. Fill rebuilds the list from
 * Shown(): a list failure comes first and is tagged -1, then each finding is tagged with its index
 * in overview.findings, or a single no-problems line appears when there is neither. OpenFinding
 * looks the finding up again by that index before emitting OpenRequested.
 */
#include "pages/overview/FindingsView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "pages/overview/OverviewIds.h"
#include "pages/overview/TaggedControl.h"
#include "ui/DialogBoxes.h"

namespace pages {

using namespace overview_ids;

namespace {

// Role of a finding's list entry: its position in the card's findings, -1 for none.
constexpr int kFindingRole = Qt::UserRole + 1;

}  // namespace

// Maps each severity to one of the style's standard message-box icons.
QIcon SeverityIcon(const QStyle& style, core::Severity severity) {
    switch (severity) {
    case core::Severity::Error: return style.standardIcon(QStyle::SP_MessageBoxCritical);
    case core::Severity::Warning: return style.standardIcon(QStyle::SP_MessageBoxWarning);
    case core::Severity::Note: return style.standardIcon(QStyle::SP_MessageBoxInformation);
    }
    // A value outside the three cases gets an empty icon.
    return {};
}

FindingsView::FindingsView(QWidget* parent) : OverviewView(parent) {
    auto* layout = new QVBoxLayout(this);
    m_findings = Tagged(new QListWidget, kFindings);
    m_findings->setWordWrap(true);
    layout->addWidget(new QLabel(QCoreApplication::translate("Overview", "双击一条，到它的页面去修改：")));
    layout->addWidget(m_findings);
    // The no-problems line carries no role, so it reads as 0, which OpenFinding rejects because
    // the findings are empty then.
    connect(m_findings, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { OpenFinding(item->data(kFindingRole).toInt()); });
}

void FindingsView::Fill() {
    const CardOverview& overview = *Shown();
    m_findings->clear();
    // The failure to list the card's files is shown as an error row ahead of the findings.
    if (overview.listFailure) {
        auto* item = new QListWidgetItem(SeverityIcon(*style(), core::Severity::Error),
                                         ui::FileErrorMessage(*overview.listFailure));
        item->setData(kFindingRole, -1);
        m_findings->addItem(item);
    }
    const auto& findings = overview.findings;
    for (std::size_t i = 0; i < findings.size(); ++i) {
        auto* item =
            new QListWidgetItem(SeverityIcon(*style(), findings[i].severity), FindingText(findings[i]));
        item->setData(kFindingRole, static_cast<int>(i));
        item->setToolTip(SeverityText(findings[i].severity));
        m_findings->addItem(item);
    }
    // The no-problems line appears only when there is neither a failure nor a finding.
    if (findings.empty() && !overview.listFailure)
        m_findings->addItem(QCoreApplication::translate("Overview", "没有发现问题。"));
}

void FindingsView::OpenFinding(int row) {
    const CardOverview* overview = Shown();
    // This drops the -1 of the list-failure row and any row past the end of the findings now
    // shown.
    if (!overview || row < 0 || row >= static_cast<int>(overview->findings.size())) return;
    const core::Finding& finding = overview->findings[static_cast<std::size_t>(row)];
    // A finding whose file name is not a card file opens nothing.
    const std::optional<core::CardFileId> file = CardFileNamed(finding.file);
    if (!file) return;
    std::optional<int> timer;
    // Findings count timers from 1 and the request counts from 0, so timer 3 asks for index 2.
    if (finding.timer) timer = *finding.timer - 1;
    emit OpenRequested(overview->folder, *file, timer);
}

}  // namespace pages
