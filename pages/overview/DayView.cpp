/*
 * Shows one day of a card. A calendar shades each date in the colour of the special-date list that
 * holds it, a text line says which program runs that day, and its timers are listed and drawn in a
 * WeekView. The card comes from Shown(); while that is null, Fill draws nothing. Fill runs
 * whenever the selected date or the chosen general program changes. It first re-marks the shown
 * year, then resolves the date to one of three cases: several special programs, one special
 * program, or the chosen general program filtered by weekday. Turning the calendar to another page
 * only re-marks the dates.
 */
#include "pages/overview/DayView.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTextCharFormat>
#include <QVBoxLayout>
#include <algorithm>

#include "core/check/DateResolver.h"
#include "core/text/ProgramNames.h"
#include "pages/overview/OverviewIds.h"
#include "pages/overview/TaggedControl.h"
#include "pages/overview/WeekView.h"

namespace pages {

using namespace overview_ids;

namespace {

// Sunday first, as the weekday bits count.
QString DayName(int weekday) {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Overview", "星期日"), QT_TRANSLATE_NOOP("Overview", "星期一"),
        QT_TRANSLATE_NOOP("Overview", "星期二"), QT_TRANSLATE_NOOP("Overview", "星期三"),
        QT_TRANSLATE_NOOP("Overview", "星期四"), QT_TRANSLATE_NOOP("Overview", "星期五"),
        QT_TRANSLATE_NOOP("Overview", "星期六")};
    // The weekday must be 0 to 6; no range check is made.
    return QCoreApplication::translate("Overview", names[weekday]);
}

QString ProgramTitle(core::CardFileId file) {
    return QCoreApplication::translate("Program", core::ProgramName(file.program)) +
           QCoreApplication::translate("Overview", "（") + ProgramFileName(file) +
           QCoreApplication::translate("Overview", "）");
}

}  // namespace

DayView::DayView(QWidget* parent) : OverviewView(parent) {
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    m_calendar = Tagged(new QCalendarWidget, kCalendar);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    left->addWidget(m_calendar);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QCoreApplication::translate("Overview", "一般程序：")));
    m_program = Tagged(new QComboBox, kDayProgram);
    // Item i is general program i, which Fill relies on when it reads the current index.
    for (int program = 0; program < core::ProgramCount(core::CardFileKind::GeneralSchedule); ++program) {
        m_program->addItem(ProgramTitle({core::CardFileKind::GeneralSchedule, program}));
    }
    row->addWidget(m_program, 1);
    left->addLayout(row);
    // Which colour marks which list.
    auto* legend = new QHBoxLayout;
    for (int list = 0; list < core::ProgramCount(core::CardFileKind::SpecialDates); ++list) {
        // Lists are numbered from 1 on screen. Each mark's tool tip gives the file name of that
        // date list.
        auto* mark = new QLabel(QString::number(list + 1));
        mark->setAlignment(Qt::AlignCenter);
        mark->setAutoFillBackground(true);
        QPalette palette = mark->palette();
        palette.setColor(QPalette::Window, DateListColour(list));
        mark->setPalette(palette);
        mark->setToolTip(QString::fromStdString(core::CardFileName(core::CardFileKind::SpecialDates, list)));
        legend->addWidget(mark);
    }
    left->addLayout(legend);
    m_text = Tagged(new QLabel, kDayText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    left->addWidget(m_text);
    m_timers = Tagged(new QListWidget, kDayTimers);
    left->addWidget(m_timers, 1);
    layout->addLayout(left, 3);
    m_day = Tagged(new WeekView, kDayView);
    layout->addWidget(m_day, 2);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &DayView::Fill);
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &DayView::MarkDates);
    connect(m_program, &QComboBox::currentIndexChanged, this, &DayView::Fill);
}

QColor DayView::MarkOf(const QDate& date) const {
    const CardOverview* overview = Shown();
    if (!overview) return {};
    // Only month and day are compared, so a date is marked the same way in every year.
    const core::SpecialDate day{static_cast<std::uint8_t>(date.month()),
                                static_cast<std::uint8_t>(date.day())};
    std::vector<int> holders;
    for (int list = 0; list < core::ProgramCount(core::CardFileKind::SpecialDates); ++list) {
        const auto& dates = overview->card[{core::CardFileKind::SpecialDates, list}].dates;
        if (std::find(dates.begin(), dates.end(), day) != dates.end()) holders.push_back(list);
    }
    if (holders.empty()) return {};
    // A date found in two or more lists takes the conflict colour. A date in no list gets an
    // invalid colour, and MarkDates skips it.
    return holders.size() > 1 ? ConflictColour() : DateListColour(holders.front());
}

void DayView::MarkDates() {
    // A null date clears the formats of every date, so marks from an earlier card or year don't
    // remain.
    m_calendar->setDateTextFormat(QDate(), QTextCharFormat());  // forgets every mark
    const int year = m_calendar->yearShown();
    // Marks every day of the year shown, 365 or 366 MarkOf calls per run, and each call scans
    // every date list.
    for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
        const QColor mark = MarkOf(date);
        if (!mark.isValid()) continue;
        QTextCharFormat format;
        format.setBackground(mark);
        m_calendar->setDateTextFormat(date, format);
    }
}

QStringList DayView::TimerLines() const {
    QStringList lines;
    for (int row = 0; row < m_timers->count(); ++row) lines << m_timers->item(row)->text();
    return lines;
}

void DayView::ShowTimers(const std::vector<TimerRef>& timers) {
    m_timers->clear();
    for (const TimerRef& ref : timers) {
        const core::TimerRecord& r = ref.timer->record;
        QString line = TimeText(r.startHour, r.startMinute, r.startSecond) + QLatin1Char('-') +
                       TimeText(r.endHour, r.endMinute, r.endSecond) + QLatin1Char(' ') + ModeText(r.mode);
        // Radio timers show their channel; the others show their music names. An empty text adds
        // nothing, e.g. "08:00:00-08:00:10 音乐定时 上课铃.mp3".
        const QString what = r.mode == core::kRadioTimer ? ChannelText(r) : MusicNamesText(*ref.timer);
        if (!what.isEmpty()) line += QLatin1Char(' ') + what;
        m_timers->addItem(line);
    }
}

void DayView::Fill() {
    const CardOverview* overview = Shown();
    if (!overview) return;
    MarkDates();
    const QDate day = m_calendar->selectedDate();
    const core::SpecialDate date{static_cast<std::uint8_t>(day.month()),
                                 static_cast<std::uint8_t>(day.day())};
    const core::DayPlan plan = core::ResolveDate(overview->card, date);
    const QString when = DayOfYearText(day.month(), day.day());
    if (plan.Ambiguous()) {
        QStringList names;
        // Names every date list that plan.specialPrograms holds for this day.
        for (int list : plan.specialPrograms) {
            names << QString::fromStdString(core::CardFileName(core::CardFileKind::SpecialDates, list));
        }
        m_text->setText(
            QCoreApplication::translate("Overview", "%1 同时在 %2 中：不能确定运行哪一个特殊程序。")
                .arg(when, names.join(QCoreApplication::translate("Overview", "、"))));
        ShowTimers({});
        m_day->Show({}, {});
        return;
    }
    if (!plan.General()) {
        // The date list's number is used as the special schedule's program number, so list n runs
        // special schedule n.
        const core::CardFileId file{core::CardFileKind::SpecialSchedule, plan.specialPrograms.front()};
        std::vector<TimerRef> timers = ProgramTimers(overview->card, file);
        if (core::RingsNothing(overview->card, file.program)) {
            m_text->setText(QCoreApplication::translate("Overview", "%1 静音：%2 没有定时，这一天不响铃。")
                                .arg(when, ProgramTitle(file)));
            ShowTimers({});
            // A silent day still shows its label in the day view, with -1 where the general case
            // gives the weekday.
            m_day->Show({}, {{when, -1}});
            return;
        }
        m_text->setText(QCoreApplication::translate("Overview", "%1 运行特殊时程：%2，%3 个定时。")
                            .arg(when, ProgramTitle(file))
                            .arg(timers.size()));
        // ShowTimers must run before the move below, which empties timers.
        ShowTimers(timers);
        m_day->Show(std::move(timers), {{when, -1}});
        return;
    }
    // With no item selected, currentIndex() is -1, so program 0 is used.
    const core::CardFileId file{core::CardFileKind::GeneralSchedule, std::max(0, m_program->currentIndex())};
    // Sunday 7 becomes 0, and Monday to Saturday keep 1 to 6, matching the weekday bits.
    const int weekday = day.dayOfWeek() % 7;  // Qt counts Monday 1 ... Sunday 7
    const std::vector<TimerRef> all = ProgramTimers(overview->card, file);
    std::vector<TimerRef> timers;
    for (int index : core::TimersOnWeekday(overview->card[file].timers, weekday)) {
        // TimersOnWeekday returns positions in the file's timer list. Picking from all keeps each
        // timer's own file index instead of renumbering.
        timers.push_back(all[static_cast<std::size_t>(index)]);
    }
    m_text->setText(QCoreApplication::translate("Overview", "%1（%2）运行一般时程：%3，当天 %4 个定时。")
                        .arg(when, DayName(weekday), ProgramTitle(file))
                        .arg(timers.size()));
    ShowTimers(timers);
    m_day->Show(std::move(timers), {{when, weekday}});
}

}  // namespace pages
