/*
 * Draws a week of timers as a picture with the 24 hours running downward. The WeekView widget uses
 * it, and so can any other QPainter caller. FrameOf divides an area into hour labels, column
 * captions, grid and legend from the font's measurements. LayOutWeek turns each timer into one or
 * two bars in every column where it runs, and PaintWeek draws the grid, the bars, their start
 * times and the legend in that order. The widget keeps what Show gave it, paints through
 * PaintWeek, and for tool tips lays the bars out again over its own rect and font, so the hover
 * test uses the same geometry as the painting.
 */
#include "pages/overview/WeekView.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "core/editing/ProgramDraft.h"

namespace pages {

namespace {

// 86400 seconds, held as qreal so the scale per second keeps its fraction.
constexpr qreal kSecondsPerDay = 24 * 3600;
constexpr qreal kPowerBandShare = 0.28;  // of a column's width, at its right
constexpr qreal kGap = 2;

// Modes other than music, radio and power are drawn grey; the legend lists only those three.
QColor ModeColour(std::uint16_t mode) {
    switch (mode) {
    case core::kMusicTimer: return QColor(70, 130, 200);
    case core::kRadioTimer: return QColor(80, 170, 90);
    case core::kPowerTimer: return QColor(230, 150, 40);
    default: return QColor(150, 150, 150);
    }
}

bool Runs(const core::TimerRecord& record, int weekday) {
    // Weekday -1 accepts every timer; otherwise bit `weekday` of the mask decides. Example: a mask
    // of 0b0000010 runs only in the column for weekday 1.
    return weekday < 0 || (record.weekdays & (1u << weekday));
}

// The start times are written smaller than the rest of the picture.
QFont StartTimeFont(const QFont& font) {
    QFont small = font;
    // Point-sized fonts shrink to 70%. Pixel-sized ones take 7/10 of their size in integers, at
    // least 6: 12 px becomes 8 px.
    if (font.pointSizeF() > 0)
        small.setPointSizeF(font.pointSizeF() * 0.7);
    else
        small.setPixelSize(std::max(6, font.pixelSize() * 7 / 10));
    return small;
}

}  // namespace

std::vector<WeekColumn> WeekColumns() {
    std::vector<WeekColumn> columns;
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Overview", "周日"), QT_TRANSLATE_NOOP("Overview", "周一"),
        QT_TRANSLATE_NOOP("Overview", "周二"), QT_TRANSLATE_NOOP("Overview", "周三"),
        QT_TRANSLATE_NOOP("Overview", "周四"), QT_TRANSLATE_NOOP("Overview", "周五"),
        QT_TRANSLATE_NOOP("Overview", "周六")};
    // Walking 1 to 6, then 0, puts Sunday last while each column keeps the weekday bit that Runs
    // tests.
    for (int day : {1, 2, 3, 4, 5, 6, 0})
        columns.push_back({QCoreApplication::translate("Overview", names[day]), day});
    return columns;
}

std::vector<WeekColumn> ProgramColumns(core::CardFileKind kind) {
    if (kind == core::CardFileKind::GeneralSchedule) return WeekColumns();
    // One column with weekday -1, so Runs accepts every timer of the program.
    return {{QCoreApplication::translate("Overview", "特殊程序"), -1}};
}

WeekFrame FrameOf(const QRectF& area, const QFontMetricsF& metrics) {
    WeekFrame frame;
    frame.lineHeight = metrics.height();
    // The widest hour label plus one average character of space before the grid.
    frame.labelWidth = metrics.horizontalAdvance(QStringLiteral("24:00")) + metrics.averageCharWidth();
    // Half a line below the grid for the label of 24:00, centred on its bottom line, then the legend.
    const qreal legendTop = area.bottom() - frame.lineHeight * 1.2;
    // The grid starts 1.2 lines down, leaving that strip for the column captions.
    frame.grid = QRectF(QPointF(area.left() + frame.labelWidth, area.top() + frame.lineHeight * 1.2),
                        QPointF(area.right(), legendTop - frame.lineHeight * 0.6));
    frame.legend = QRectF(QPointF(area.left() + frame.labelWidth, legendTop), area.bottomRight());
    return frame;
}

qreal MinBarHeight(const WeekFrame& frame) { return std::max<qreal>(3, frame.lineHeight * 0.3); }

std::vector<WeekBar> LayOutWeek(const WeekFrame& frame, const std::vector<TimerRef>& timers,
                                const std::vector<WeekColumn>& columns) {
    std::vector<WeekBar> bars;
    // With no columns or no grid height there is nothing to place, and the column width is never
    // divided by zero.
    if (columns.empty() || frame.grid.height() <= 0) return bars;
    const QRectF& grid = frame.grid;
    const qreal width = grid.width() / static_cast<qreal>(columns.size());
    // Example: a 70-pixel column has a 19.6-pixel power band. Power bars are 17.6 wide at its
    // right; other bars start 2 pixels in and are 70 - 19.6 - 4 = 46.4 wide.
    const qreal band = width * kPowerBandShare;
    // Example: a 480-pixel grid gives 480 / 86400 pixels per second, so an hour is 20 pixels tall.
    const qreal perSecond = grid.height() / kSecondsPerDay;
    const qreal minHeight = MinBarHeight(frame);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const qreal columnLeft = grid.left() + width * static_cast<qreal>(c);
        for (std::size_t t = 0; t < timers.size(); ++t) {
            const core::TimerRecord& r = timers[t].timer->record;
            if (!Runs(r, columns[c].weekday)) continue;
            const bool power = r.mode == core::kPowerTimer;
            const qreal left = power ? columnLeft + width - band : columnLeft + kGap;
            const qreal barWidth = power ? band - kGap : width - band - 2 * kGap;
            const qreal start = core::SecondsOf(core::StartOf(r));
            const qreal end = core::SecondsOf(core::EndOf(r));
            auto add = [&](qreal from, qreal to) {
                // At that scale a 20-second timer would be about 0.11 pixels tall; minHeight keeps
                // it visible.
                const qreal height = std::max(minHeight, (to - from) * perSecond);
                // A bar that would reach past the end of the day is drawn up to it.
                const qreal top = std::min(grid.top() + from * perSecond, grid.bottom() - height);
                // The bar records the timer's index in `timers`, which the painter and the tool
                // tip use to look the timer up.
                bars.push_back({QRectF(left, top, barWidth, height), static_cast<int>(t), power});
            };
            // An end earlier than the start runs past midnight: 22:00 to 02:00 gives a bar from
            // 22:00 to 24:00 and one from 0:00 to 02:00, both in the same column. Equal times give
            // one bar of the minimum height.
            if (end >= start) {
                add(start, end);
            } else {
                add(start, kSecondsPerDay);
                add(0, end);
            }
        }
    }
    return bars;
}

std::vector<LegendEntry> WeekLegend() {
    return {{ModeColour(core::kMusicTimer), QCoreApplication::translate("Overview", "音乐定时")},
            {ModeColour(core::kRadioTimer), QCoreApplication::translate("Overview", "收音定时")},
            {ModeColour(core::kPowerTimer), QCoreApplication::translate("Overview", "电源定时")}};
}

namespace {

void PaintHours(QPainter& painter, const WeekFrame& frame, const QRectF& area) {
    const QRectF& grid = frame.grid;
    painter.setPen(QColor(210, 210, 210));
    const qreal perHour = grid.height() / 24;
    // A faint line every two hours, 13 in all, with both the top and the bottom edge included.
    for (int hour = 0; hour <= 24; hour += 2) {
        const qreal y = grid.top() + hour * perHour;
        painter.drawLine(QPointF(grid.left(), y), QPointF(grid.right(), y));
    }
    painter.setPen(Qt::black);
    // Labels every four hours, 0:00 to 24:00, right-aligned kGap short of the grid and centred on
    // their line.
    for (int hour = 0; hour <= 24; hour += 4) {
        const qreal y = grid.top() + hour * perHour;
        painter.drawText(
            QRectF(area.left(), y - frame.lineHeight / 2, frame.labelWidth - kGap, frame.lineHeight),
            Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1:00").arg(hour));
    }
}

void PaintColumns(QPainter& painter, const WeekFrame& frame, const QRectF& area,
                  const std::vector<WeekColumn>& columns) {
    const QRectF& grid = frame.grid;
    const qreal width = columns.empty() ? 0 : grid.width() / static_cast<qreal>(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const qreal left = grid.left() + width * static_cast<qreal>(c);
        // The caption fills the strip between the area's top and the grid.
        painter.drawText(QRectF(left, area.top(), width, grid.top() - area.top()), Qt::AlignCenter,
                         columns[c].caption);
        painter.setPen(QColor(160, 160, 160));
        painter.drawLine(QPointF(left, grid.top()), QPointF(left, grid.bottom()));
        // The power band's edge, faint.
        painter.setPen(QColor(230, 230, 230));
        // The same fraction of the column that LayOutWeek gives the power bars, so this line marks
        // their left edge.
        const qreal band = left + width * (1 - kPowerBandShare);
        painter.drawLine(QPointF(band, grid.top()), QPointF(band, grid.bottom()));
        painter.setPen(Qt::black);
    }
}

// Each music or radio bar's start time beside its top, where it does not run into the one above.
void PaintStartTimes(QPainter& painter, const std::vector<WeekBar>& bars,
                     const std::vector<TimerRef>& timers) {
    // Saving the painter keeps the smaller font from reaching the legend.
    painter.save();
    painter.setFont(StartTimeFont(painter.font()));
    const QFontMetricsF metrics(painter.font());
    painter.setPen(Qt::black);
    // Bars in one column share a left edge, so each left edge keys its own record of how far down
    // labels already reach.
    std::vector<std::pair<qreal, qreal>> taken;  // per bar column: its left, the lowest label so far
    for (const WeekBar& bar : bars) {
        if (bar.power) continue;
        const core::TimerRecord& r = timers[static_cast<std::size_t>(bar.timer)].timer->record;
        const QString text = TimeText(r.startHour, r.startMinute, r.startSecond).left(5);
        // A label wider than its bar is left out rather than spilling over the neighbouring
        // column.
        if (metrics.horizontalAdvance(text) > bar.rect.width() - kGap) continue;
        auto column = std::find_if(taken.begin(), taken.end(),
                                   [&](const auto& c) { return std::abs(c.first - bar.rect.left()) < 0.5; });
        if (column == taken.end()) column = taken.insert(taken.end(), {bar.rect.left(), -1e9});
        // Bars come in column order, then timer order, not by time. A label is drawn only when its
        // bar's top is at or below the lowest label so far; the -1e9 start lets the first label in
        // a column always be drawn.
        if (bar.rect.top() < column->second) continue;
        const QRectF place(bar.rect.left() + kGap, bar.rect.top(), bar.rect.width() - kGap, metrics.height());
        painter.drawText(place, Qt::AlignLeft | Qt::AlignTop, text);
        column->second = place.bottom();
    }
    painter.restore();
}

// The legend's width at the painter's font.
qreal LegendWidth(const QFontMetricsF& metrics, qreal swatch) {
    qreal width = 0;
    // Each entry takes its swatch, half a swatch before the text, the text, then 1.5 swatches of
    // gap: three swatches plus the text, as the loop in PaintLegend advances.
    for (const LegendEntry& entry : WeekLegend()) width += swatch * 3 + metrics.horizontalAdvance(entry.name);
    return width;
}

void PaintLegend(QPainter& painter, const WeekFrame& frame) {
    painter.save();
    const qreal swatch = frame.lineHeight * 0.7;
    // In a narrow picture the legend starts at the left edge and, if it must, is written smaller,
    // never cut at the right.
    const qreal room = frame.legend.right() - (frame.legend.left() - frame.labelWidth);
    const qreal wanted = LegendWidth(QFontMetricsF(painter.font()), swatch);
    qreal x = frame.legend.left();
    if (wanted > frame.legend.width()) {
        x = frame.legend.left() - frame.labelWidth;
        if (wanted > room) {
            QFont smaller = painter.font();
            // Example: wanting 400 with room for 300 scales by 0.75; the scale never goes below
            // 0.5, however narrow the picture.
            const qreal scale = std::max(0.5, room / wanted);
            if (smaller.pointSizeF() > 0)
                smaller.setPointSizeF(smaller.pointSizeF() * scale);
            else
                smaller.setPixelSize(std::max(6, static_cast<int>(smaller.pixelSize() * scale)));
            painter.setFont(smaller);
        }
    }
    const QFontMetricsF metrics(painter.font());
    for (const LegendEntry& entry : WeekLegend()) {
        // The swatch is centred vertically in the legend strip.
        const QRectF box(x, frame.legend.center().y() - swatch / 2, swatch, swatch);
        painter.fillRect(box, entry.colour);
        painter.setPen(entry.colour.darker());
        painter.drawRect(box);
        painter.setPen(Qt::black);
        const qreal textWidth = metrics.horizontalAdvance(entry.name);
        painter.drawText(
            QRectF(box.right() + swatch / 2, frame.legend.top(), textWidth + 1, frame.legend.height()),
            Qt::AlignLeft | Qt::AlignVCenter, entry.name);
        x = box.right() + swatch / 2 + textWidth + swatch * 1.5;
    }
    painter.restore();
}

}  // namespace

void PaintWeek(QPainter& painter, const QRectF& area, const std::vector<TimerRef>& timers,
               const std::vector<WeekColumn>& columns) {
    painter.save();
    const WeekFrame frame = FrameOf(area, QFontMetricsF(painter.font()));
    // The grid is filled white before the lines, so the report and the widget get the same
    // background.
    painter.fillRect(frame.grid, Qt::white);
    PaintHours(painter, frame, area);
    PaintColumns(painter, frame, area, columns);
    const std::vector<WeekBar> bars = LayOutWeek(frame, timers, columns);
    // Bars are drawn after the hour and column lines and cover them; start times come after the
    // bars so they stay on top.
    for (const WeekBar& bar : bars) {
        const QColor colour = ModeColour(timers[static_cast<std::size_t>(bar.timer)].timer->record.mode);
        painter.fillRect(bar.rect, colour);
        painter.setPen(colour.darker());
        painter.drawRect(bar.rect);
    }
    PaintStartTimes(painter, bars, timers);
    painter.setPen(Qt::black);
    // Shrinking by one pixel keeps the outline's right and bottom edges inside the grid.
    painter.drawRect(frame.grid.adjusted(0, 0, -1, -1));
    PaintLegend(painter, frame);
    painter.restore();
}

WeekView::WeekView(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void WeekView::Show(std::vector<TimerRef> timers, std::vector<WeekColumn> columns) {
    m_timers = std::move(timers);
    m_columns = std::move(columns);
    update();
}

QString WeekView::ToolTipAt(QPointF point) const {
    QStringList lines;
    for (const WeekBar& bar :
         LayOutWeek(FrameOf(QRectF(rect()), QFontMetricsF(font())), m_timers, m_columns)) {
        // The hit box reaches one pixel above and below each bar to make thin bars easier to
        // hover; each timer is listed once even when several of its bars hold the point.
        if (bar.rect.adjusted(0, -1, 0, 1).contains(point)) {
            const QString line = TimerLine(m_timers[static_cast<std::size_t>(bar.timer)]);
            if (!lines.contains(line)) lines << line;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void WeekView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintWeek(painter, QRectF(rect()), m_timers, m_columns);
}

bool WeekView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = ToolTipAt(help->pos());
        // With no bar under the cursor, any tip still shown is hidden; either way the event counts
        // as handled.
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

}  // namespace pages
