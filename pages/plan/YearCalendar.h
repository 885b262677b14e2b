#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/plan/PlanDocument.h"

namespace pages {

// A whole year at a glance: twelve small months, each day filled with the colour of its kind.
// A click on a day chooses it.
class YearCalendar : public QWidget {
    Q_OBJECT

public:
    using Colouring = std::function<QColor(core::plan::MonthDay)>;

    explicit YearCalendar(QWidget* parent = nullptr);

    void SetYear(int year, Colouring colouring);
    std::optional<core::plan::MonthDay> Chosen() const { return m_chosen; }
    void Choose(core::plan::MonthDay day);
    // Where `day` is drawn, to click on it.
    QRect DayRect(core::plan::MonthDay day) const;
    QSize sizeHint() const override;

signals:
    void DayChosen(core::plan::MonthDay day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect MonthRect(int month) const;
    int CellSize() const;

    int m_year = 0;
    Colouring m_colouring;
    std::optional<core::plan::MonthDay> m_chosen;
};

}  // namespace pages
