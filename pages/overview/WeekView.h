#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

#include "pages/overview/CardOverview.h"

class QPainter;

namespace pages {

// One column of the picture: its caption and the weekday (0 Sunday ... 6 Saturday) whose
// timers it shows; -1 shows every timer, as special programs have no weekdays.
struct WeekColumn {
    QString caption;
    int weekday = -1;
};

// The seven columns of a general program, Monday first.
std::vector<WeekColumn> WeekColumns();
// The columns of a program's picture: the seven weekdays of a general program, one column for
// a special program.
std::vector<WeekColumn> ProgramColumns(core::CardFileKind kind);

// A timer's bar in the picture; a timer running past midnight has two. Power timers lie in a
// band of their own at the right of each column, so that one covering the day leaves the music
// and radio timers beside it readable.
struct WeekBar {
    QRectF rect;
    int timer = 0;  // position in the list the picture was given
    bool power = false;
};

// How the picture divides its area, from the measured text of its font: the hour labels at the
// left as wide as "24:00", the column captions above, the legend below, the grid between.
struct WeekFrame {
    QRectF grid;
    QRectF legend;
    qreal labelWidth = 0;
    qreal lineHeight = 0;
};
WeekFrame FrameOf(const QRectF& area, const QFontMetricsF& metrics);

// The shortest a bar is drawn, however short its timer: a bell of 20 seconds stays a bar.
qreal MinBarHeight(const WeekFrame& frame);

// Where the bars of `timers` lie when the picture fills `frame`.
std::vector<WeekBar> LayOutWeek(const WeekFrame& frame, const std::vector<TimerRef>& timers,
                                const std::vector<WeekColumn>& columns);

// The legend's entries: each mode's colour and name.
struct LegendEntry {
    QColor colour;
    QString name;
};
std::vector<LegendEntry> WeekLegend();

// Draws the picture into `area` with the painter's font: hour lines and labels, column captions,
// one bar per timer coloured by mode with its start time where there is room, and the legend.
// Shared by the page and the report.
void PaintWeek(QPainter& painter, const QRectF& area, const std::vector<TimerRef>& timers,
               const std::vector<WeekColumn>& columns);

// 24 hours from top to bottom, one column per day; hovering a bar shows its timer.
class WeekView : public QWidget {
    Q_OBJECT

public:
    explicit WeekView(QWidget* parent = nullptr);

    void Show(std::vector<TimerRef> timers, std::vector<WeekColumn> columns);
    const std::vector<TimerRef>& Timers() const { return m_timers; }
    // The tool tip for a point of the widget: the timers whose bars hold it, one a line.
    QString ToolTipAt(QPointF point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::vector<TimerRef> m_timers;
    std::vector<WeekColumn> m_columns;
};

}  // namespace pages
