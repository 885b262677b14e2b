#pragma once

#include <memory>

#include "pages/overview/OverviewView.h"

class QComboBox;
class QSortFilterProxyModel;
class QTableView;

namespace pages {

class TimerTableModel;

// Every timer of the card in one sortable table, filtered by program file; double-clicking a
// row asks for that timer on its page. "在新窗口中打开" shows the same table in a window of its own
// that a person can resize and maximise, for the columns the page has no room for.
class TimerTableView : public OverviewView {
    Q_OBJECT

public:
    // The rows take their height from the font met here: give the page as the parent.
    explicit TimerTableView(QWidget* parent);

    // Opens the table of the card shown in a window of its own; the window it opened, nullptr
    // before a card is shown. It keeps its own copy of the card, and closes with this view.
    TimerTableView* OpenInWindow();

private:
    void Fill() override;
    void FilterTimers();
    void OpenRow(int proxyRow);

    QComboBox* m_programFilter = nullptr;
    TimerTableModel* m_model = nullptr;
    QSortFilterProxyModel* m_proxy = nullptr;
    QTableView* m_table = nullptr;
    std::unique_ptr<const CardOverview> m_ownCopy;  // a window of its own shows its own copy
};

}  // namespace pages
