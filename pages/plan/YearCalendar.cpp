/*
 * Draws one year as twelve month grids in four columns by three rows, each with a row for the
 * month's name, a row of weekday initials and six week rows. Each day's box is filled by the
 * colouring given to SetYear, or with the palette's base colour when there is none. CellSize picks
 * one square size, and MonthRect and DayRect place everything from it, so painting and clicking
 * share one geometry. A click passes the day under it to Choose, which keeps it, repaints and
 * emits DayChosen. Until SetYear gives a nonzero year, nothing is drawn or chosen.
 */
#include "pages/plan/YearCalendar.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "core/holidays/CivilDate.h"
#include "core/plan/DayRule.h"

namespace pages {

namespace {

constexpr int kColumns = 4;  // months side by side
constexpr int kRows = 3;
constexpr int kWeekRows = 6;
constexpr int kHeadRows = 2;  // the month's name, the weekdays' initials
constexpr int kGap = 6;

// Steps forward from the 28th until the month changes, keeping the last day seen; a 30-day month
// sees 28, 29 and 30, then stops and gives 30.
int DaysIn(int year, int month) {
    int days = 28;
    for (core::holidays::CivilDate date{year, month, 28}; date.month == month;
         date = core::holidays::NextDay(date))
        days = date.day;
    return days;
}

}  // namespace

YearCalendar::YearCalendar(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
}

void YearCalendar::SetYear(int year, Colouring colouring) {
    m_year = year;
    m_colouring = std::move(colouring);
    update();
}

void YearCalendar::Choose(core::plan::MonthDay day) {
    m_chosen = day;
    update();
    emit DayChosen(day);
}

QSize YearCalendar::sizeHint() const {
    return {kColumns * (7 * 16 + kGap), kRows * ((kWeekRows + kHeadRows) * 16 + kGap)};
}

// The largest square that fits both ways, never under 6 pixels; a 600 by 400 widget gives
// (600-24)/28 = 20 and (400-18)/24 = 15, so 15.
int YearCalendar::CellSize() const {
    const int byWidth = (width() - kColumns * kGap) / (kColumns * 7);
    const int byHeight = (height() - kRows * kGap) / (kRows * (kWeekRows + kHeadRows));
    return std::max(6, std::min(byWidth, byHeight));
}

QRect YearCalendar::MonthRect(int month) const {
    const int cell = CellSize();
    // Months fill each row from left to right: month 6 lands in column 1 of row 1.
    const int column = (month - 1) % kColumns, row = (month - 1) / kColumns;
    return {column * (7 * cell + kGap), row * ((kWeekRows + kHeadRows) * cell + kGap), 7 * cell,
            (kWeekRows + kHeadRows) * cell};
}

QRect YearCalendar::DayRect(core::plan::MonthDay day) const {
    const int cell = CellSize();
    const QRect month = MonthRect(day.month);
    // Slots count from the weekday of the 1st, in the initials' order; with the 1st in column 3,
    // day 10 is slot 12, so column 5 of week row 1.
    const int first = core::plan::WeekdayOf(m_year, {day.month, 1});
    const int slot = first + day.day - 1;
    return {month.left() + (slot % 7) * cell, month.top() + kHeadRows * cell + (slot / 7) * cell, cell, cell};
}

void YearCalendar::paintEvent(QPaintEvent*) {
    if (m_year == 0) return;
    QPainter painter(this);
    const int cell = CellSize();
    QFont small = font();
    small.setPixelSize(std::max(6, cell * 6 / 10));
    painter.setFont(small);
    // Sunday first, as the weekday bits count.
    const QString initials = QCoreApplication::translate("PlanTab", "日一二三四五六");
    for (int month = 1; month <= 12; ++month) {
        const QRect area = MonthRect(month);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(area.left(), area.top(), area.width(), cell), Qt::AlignCenter,
                         QCoreApplication::translate("PlanTab", "%1 月").arg(month));
        painter.setPen(palette().color(QPalette::PlaceholderText));
        for (int day = 0; day < 7 && day < initials.size(); ++day)
            painter.drawText(QRect(area.left() + day * cell, area.top() + cell, cell, cell), Qt::AlignCenter,
                             initials.mid(day, 1));
        for (int day = 1; day <= DaysIn(m_year, month); ++day) {
            // Trimmed by a pixel on the right and bottom so neighbouring days keep a line between
            // them.
            const QRect box = DayRect({month, day}).adjusted(0, 0, -1, -1);
            painter.fillRect(box, m_colouring ? m_colouring({month, day}) : palette().color(QPalette::Base));
            if (m_chosen && m_chosen->month == month && m_chosen->day == day) {
                painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
                painter.drawRect(box.adjusted(1, 1, -1, -1));
            }
            painter.setPen(Qt::black);
            painter.drawText(box, Qt::AlignCenter, QString::number(day));
        }
    }
}

void YearCalendar::mousePressEvent(QMouseEvent* event) {
    if (m_year == 0) return;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysIn(m_year, month); ++day) {
            // Each day's box is tested in turn; a click on a gap or a heading chooses nothing.
            if (DayRect({month, day}).contains(event->position().toPoint())) {
                Choose({month, day});
                return;
            }
        }
    }
}

}  // namespace pages
