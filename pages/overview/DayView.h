#pragma once

#include <QColor>
#include <QStringList>
#include <vector>

#include "pages/overview/OverviewView.h"

class QCalendarWidget;
class QComboBox;
class QDate;
class QLabel;
class QListWidget;

namespace pages {

class WeekView;

// What runs on a day chosen in a calendar: a special program when the day is in a date list,
// else the chosen general program's timers of that weekday, in words, as a list of timers with
// their times and as a one-day picture. The calendar marks the days of each date list in the
// list's colour, and a day in two lists in red.
class DayView : public OverviewView {
    Q_OBJECT

public:
    explicit DayView(QWidget* parent = nullptr);

    // The marks of the calendar's days in the year shown: which date lists hold each day.
    QColor MarkOf(const QDate& date) const;
    // The day's timers as listed, one a line.
    QStringList TimerLines() const;

private:
    void Fill() override;
    void MarkDates();
    void ShowTimers(const std::vector<TimerRef>& timers);

    QCalendarWidget* m_calendar = nullptr;
    QComboBox* m_program = nullptr;
    QLabel* m_text = nullptr;
    QListWidget* m_timers = nullptr;
    WeekView* m_day = nullptr;
};

}  // namespace pages
