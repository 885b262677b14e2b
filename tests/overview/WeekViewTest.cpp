// The week picture: where the bars of a program's timers lie and what hovering them says.
#include <gtest/gtest.h>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "pages/overview/WeekView.h"

namespace {

using pages::TimerRef;

// Builds a timer with only its mode, start and end hours and weekday bits set. Every other field
// stays at TimerData's default. The casts to uint8_t hold because the tests pass hours 0 to 23
// only.
core::TimerData Timer(std::uint16_t mode, int fromHour, int toHour, std::uint32_t weekdays) {
    core::TimerData timer;
    timer.record.mode = mode;
    timer.record.startHour = static_cast<std::uint8_t>(fromHour);
    timer.record.endHour = static_cast<std::uint8_t>(toHour);
    timer.record.weekdays = weekdays;
    return timer;
}

// Each TimerRef from Refs carries this id unless a test passes another one.
const core::CardFileId kSch01{core::CardFileKind::GeneralSchedule, 0};

// The refs point into `data`, so `data` must outlive them. Each ref's index is the timer's
// position in the vector, and the hover tooltips turn that index into the timer number.
std::vector<TimerRef> Refs(const std::vector<core::TimerData>& data, core::CardFileId file = kSch01) {
    std::vector<TimerRef> timers;
    for (std::size_t i = 0; i < data.size(); ++i) timers.push_back({file, static_cast<int>(i), &data[i]});
    return timers;
}

TEST(WeekViewTest, BarsLieInTheirDaysAndHours) {
    const std::vector<core::TimerData> data = {
        Timer(core::kMusicTimer, 6, 12, 1u << 1),             // Monday morning
        Timer(core::kRadioTimer, 12, 18, 1u << 0 | 1u << 6),  // weekend afternoons
        Timer(core::kPowerTimer, 22, 2, 1u << 3),             // Wednesday night into Thursday
    };
    // The frame is laid out on a 730 by 540 area with the default font. Its grid is split into 7
    // equal day columns and 24 equal hour rows, and the expectations below are built from those
    // divisions.
    const pages::WeekFrame frame = pages::FrameOf(QRectF(0, 0, 730, 540), QFontMetricsF(QFont()));
    const qreal day = frame.grid.width() / 7;
    const qreal hour = frame.grid.height() / 24;
    const auto bars = pages::LayOutWeek(frame, Refs(data), pages::WeekColumns());

    struct Expected {
        int timer;
        int column;  // Monday 0 ... Sunday 6
        int fromHour, toHour;
    };
    // Bars must come back in this order. The power timer from 22 to 2 becomes two bars, both in
    // Wednesday's column 2: one from 22 to 24 and one from 0 to 2. Weekday bit 6 lands in column 5
    // (Saturday) and bit 0 in column 6 (Sunday).
    const Expected expected[] = {{0, 0, 6, 12}, {2, 2, 22, 24}, {2, 2, 0, 2}, {1, 5, 12, 18}, {1, 6, 12, 18}};
    ASSERT_EQ(bars.size(), std::size(expected));
    for (std::size_t i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bars[i].timer, expected[i].timer);
        const qreal columnLeft = frame.grid.left() + day * expected[i].column;
        // Only containment in the column is checked, because a bar may be narrower than its day.
        EXPECT_GE(bars[i].rect.left(), columnLeft);
        EXPECT_LE(bars[i].rect.right(), columnLeft + day);
        // Vertical edges must sit within half a pixel of the hour line. For example, if the grid
        // were 480 high, each hour would be 20, so the Monday bar's top would lie 120 below the
        // grid top.
        EXPECT_NEAR(bars[i].rect.top(), frame.grid.top() + hour * expected[i].fromHour, 0.5);
        EXPECT_NEAR(bars[i].rect.bottom(), frame.grid.top() + hour * expected[i].toHour, 0.5);
    }
}

// A power timer over the whole day lies in a band of its own beside a 20-second bell, which stays
// a bar of the least height however small the picture.
TEST(WeekViewTest, PowerLiesInItsBandAndABellKeepsAVisibleHeight) {
    // The bell rings from 08:00:00 to 08:00:20. The late timer rings from 23:59:50 to 23:59:59, at
    // the very end of the day.
    core::TimerData bell = Timer(core::kMusicTimer, 8, 8, 1u << 1);
    bell.record.endSecond = 20;
    core::TimerData late = Timer(core::kMusicTimer, 23, 23, 1u << 1);
    late.record.startMinute = 59;
    late.record.startSecond = 50;
    late.record.endMinute = 59;
    late.record.endSecond = 59;
    const std::vector<core::TimerData> data = {Timer(core::kPowerTimer, 0, 0, 1u << 1), bell, late};
    // On the 200-high area, 20 seconds is a small fraction of a pixel. The minimum bar height from
    // MinBarHeight must therefore take over.
    for (const QRectF area : {QRectF(0, 0, 730, 540), QRectF(0, 0, 300, 200)}) {
        SCOPED_TRACE(area.height());
        const pages::WeekFrame frame = pages::FrameOf(area, QFontMetricsF(QFont()));
        const auto bars = pages::LayOutWeek(frame, Refs(data), pages::WeekColumns());
        ASSERT_EQ(bars.size(), 3u);
        const pages::WeekBar& power = bars[0];
        EXPECT_TRUE(power.power);
        // The power band lies to the right of the music bars and never overlaps them.
        EXPECT_GE(power.rect.left(), bars[1].rect.right()) << "the power band is beside the bells";
        for (const pages::WeekBar& bar : {bars[1], bars[2]}) {
            EXPECT_FALSE(bar.power);
            EXPECT_GE(bar.rect.height(), pages::MinBarHeight(frame) - 0.01);
            EXPECT_GE(pages::MinBarHeight(frame), 3);
            // If the late bell were stretched downward to the minimum height, it would pass
            // midnight. It must be kept inside the grid instead.
            EXPECT_LE(bar.rect.bottom(), frame.grid.bottom() + 0.01) << "a bell at the day's end stays in it";
        }
    }
}

// The picture painted: the hour labels whole in their room, and the legend's colours under the grid.
TEST(WeekViewTest, LabelsFitAndTheLegendIsPainted) {
    // The image starts white, so any pixel in a legend colour found later was painted by
    // PaintWeek.
    const std::vector<core::TimerData> data = {Timer(core::kMusicTimer, 8, 9, 1u << 1)};
    QImage image(660, 420, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRectF area(0, 0, image.width(), image.height());
    pages::PaintWeek(painter, area, Refs(data), pages::WeekColumns());
    // The frame is taken from the painter's font before end(), so it matches the one PaintWeek
    // laid out.
    const pages::WeekFrame frame = pages::FrameOf(area, QFontMetricsF(painter.font()));
    painter.end();
    EXPECT_GE(frame.labelWidth, QFontMetricsF(QFont()).horizontalAdvance(QStringLiteral("24:00")));
    // The 24:00 label centred on the grid's bottom line reaches half a line height lower. The
    // legend has to start below that point.
    EXPECT_LE(frame.grid.bottom() + frame.lineHeight / 2, frame.legend.top())
        << "24:00 stays above the legend";
    const auto legend = pages::WeekLegend();
    ASSERT_EQ(legend.size(), 3u);
    for (const pages::LegendEntry& entry : legend) {
        bool found = false;
        // The legend band is scanned row by row for an exact match of each entry's colour. The
        // scan stops at the first hit.
        for (int y = static_cast<int>(frame.legend.top());
             y < static_cast<int>(frame.legend.bottom()) && !found; ++y)
            for (int x = 0; x < image.width() && !found; ++x) found = image.pixelColor(x, y) == entry.colour;
        EXPECT_TRUE(found) << entry.name.toStdString();
    }
}

TEST(WeekViewTest, HoveringABarNamesItsTimers) {
    // Both timers have weekday bits of 0. They are still expected to show as bars, since the
    // tooltips below find them.
    const std::vector<core::TimerData> data = {Timer(core::kMusicTimer, 0, 12, 0),
                                               Timer(core::kPowerTimer, 6, 7, 0)};
    const core::CardFileId special{core::CardFileKind::SpecialSchedule, 2};
    pages::WeekView view;
    view.resize(200, 540);
    // The timers belong to special file 2, which the tooltip names SPSCH03.DAT. Timer indexes 0
    // and 1 appear as timer numbers 1 and 2.
    view.Show({{special, 0, &data[0]}, {special, 1, &data[1]}}, {{QStringLiteral("特殊程序"), -1}});
    // The frame is rebuilt from the view's own rect and font, so these points fall where the view
    // laid out its bars.
    const pages::WeekFrame frame = pages::FrameOf(QRectF(view.rect()), QFontMetricsF(view.font()));
    const auto at = [&](qreal x, qreal hour) {
        return QPointF(x, frame.grid.top() + frame.grid.height() / 24 * hour);
    };
    // Music bars lie at the left of the grid and the power band at its right edge, so the two x
    // positions reach different bars.
    const qreal music = frame.grid.left() + 10;
    const qreal power = frame.grid.right() - 5;
    EXPECT_EQ(view.ToolTipAt(at(music, 3)), QStringLiteral("SPSCH03.DAT 定时 1 音乐定时 00:00:00-12:00:00"));
    EXPECT_EQ(view.ToolTipAt(at(power, 6.5)),
              QStringLiteral("SPSCH03.DAT 定时 2 电源定时 06:00:00-07:00:00"));
    // At 18:00 the music timer, which ends at 12:00, has ended.
    EXPECT_EQ(view.ToolTipAt(at(music, 18)), QString());
    // x = 5 is inside the hour-label column, left of the grid.
    EXPECT_EQ(view.ToolTipAt(at(5, 3)), QString()) << "the hour labels hold no timer";
    // Painting goes through the same layout; it must not trip over an empty picture either.
    EXPECT_FALSE(view.grab().isNull());
    view.Show({}, {});
    EXPECT_FALSE(view.grab().isNull());
}

}  // namespace
