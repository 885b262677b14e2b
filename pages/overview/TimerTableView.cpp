/*
 * Builds the timer table: a program combo, a button for a separate window, and a QTableView over a
 * QSortFilterProxyModel that wraps TimerTableModel. Fill loads every timer of the shown card,
 * applies the combo's choice again and sizes the columns. The combo narrows the rows to the one
 * program whose name matches the Program column exactly. A double-click maps the proxy row back to
 * the model row and emits OpenRequested with the card's folder, the program file and the timer's
 * index.
 */
#include "pages/overview/TimerTableView.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "pages/overview/OverviewIds.h"
#include "pages/overview/TaggedControl.h"
#include "pages/overview/TimerTableModel.h"

namespace pages {

using namespace overview_ids;

TimerTableView::TimerTableView(QWidget* parent) : OverviewView(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QCoreApplication::translate("Overview", "程序：")));
    m_programFilter = Tagged(new QComboBox, kProgramFilter);
    // Entry 0 is "all programs", so combo index i stands for ProgramFiles()[i - 1]; FilterTimers
    // depends on this offset.
    m_programFilter->addItem(QCoreApplication::translate("Overview", "全部程序"));
    m_programFilter->addItems(ProgramFileItems());
    row->addWidget(m_programFilter);
    row->addStretch();
    auto* window =
        Tagged(new QPushButton(QCoreApplication::translate("Overview", "在新窗口中打开")), kTableWindow);
    row->addWidget(window);
    connect(window, &QPushButton::clicked, this, &TimerTableView::OpenInWindow);
    layout->addLayout(row);

    m_model = new TimerTableModel(this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    // The cells show text, but sorting compares the model's SortRole keys.
    m_proxy->setSortRole(TimerTableModel::SortRole);
    m_proxy->setFilterKeyColumn(TimerTableModel::Program);
    m_table = Tagged(new QTableView, kTimerTable);
    m_table->setModel(m_proxy);
    m_table->setSortingEnabled(true);
    // The first sort on Program puts the rows in card order, then timer order.
    m_table->sortByColumn(TimerTableModel::Program, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    m_table->horizontalHeader()->setDefaultSectionSize(64);
    layout->addWidget(m_table);

    connect(m_programFilter, &QComboBox::currentIndexChanged, this, &TimerTableView::FilterTimers);
    connect(m_table, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenRow(index.row()); });
}

TimerTableView* TimerTableView::OpenInWindow() {
    if (!Shown()) return nullptr;
    auto* window = new TimerTableView(nullptr);
    // Parented with Qt::Window, the copy is a top-level window that is still deleted with this
    // view; WA_DeleteOnClose frees it as soon as it is closed.
    window->setParent(this, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFont(font());
    window->setWindowTitle(QCoreApplication::translate("Overview", "定时一览") + QStringLiteral(" - ") +
                           QString::fromStdString(Shown()->folder));
    // The window's own "open in new window" button is hidden, so the window cannot open further
    // windows.
    window->findChild<QPushButton*>()->hide();
    // The window is shown its own copy, held in m_ownCopy, so what it lists does not depend on the
    // card this view shows.
    window->m_ownCopy = std::make_unique<const CardOverview>(*Shown());
    window->Show(*window->m_ownCopy);
    // Both combos hold the same items, so copying the index after Show runs the window's
    // FilterTimers with the same program.
    window->m_programFilter->setCurrentIndex(m_programFilter->currentIndex());
    // Forwarding the signal makes a double-click in the window act like one on the page.
    connect(window, &OverviewView::OpenRequested, this, &OverviewView::OpenRequested);
    // At least 900 pixels wide, or the full header length plus 40 when that is wider.
    window->resize(std::max(900, m_table->horizontalHeader()->length() + 40), 600);
    window->show();
    return window;
}

void TimerTableView::Fill() {
    m_model->SetTimers(AllTimers(Shown()->card));
    // The proxy keeps its filter across the model reset; the current combo choice is applied to
    // the new rows again.
    FilterTimers();
    // File names and weekdays are the widest texts; nothing is cut short.
    m_table->resizeColumnsToContents();
}

void TimerTableView::FilterTimers() {
    const int choice = m_programFilter->currentIndex();
    // Index 0 ("all") and -1 (empty combo) both clear the filter, so every row is shown.
    if (choice <= 0) {
        m_proxy->setFilterRegularExpression(QString());
        return;
    }
    const QString name = ProgramFileName(ProgramFiles()[static_cast<std::size_t>(choice - 1)]);
    // Anchored and escaped, the pattern matches only that exact name: a dot in it is taken
    // literally, and a longer name containing it does not match.
    m_proxy->setFilterRegularExpression(
        QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(name))));
}

void TimerTableView::OpenRow(int proxyRow) {
    if (!Shown()) return;
    // Sorting and filtering reorder rows, so the view's row is turned into a proxy index in column
    // 0 and mapped to the model's row.
    const TimerRef& ref = m_model->Timer(m_proxy->mapToSource(m_proxy->index(proxyRow, 0)).row());
    emit OpenRequested(Shown()->folder, ref.file, ref.index);
}

}  // namespace pages
