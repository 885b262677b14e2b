#include "pages/overview/OverviewReport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

#include "core/check/DateResolver.h"
#include "core/text/ProgramNames.h"
#include "pages/overview/WeekView.h"

namespace pages {

namespace {

constexpr int kResolution = 96;  // page units are pixels of a 96 dpi screen
constexpr qreal kLine = 16;
constexpr qreal kWeekHeight = 380;
constexpr qreal kCellPadding = 6;

// One column of a table: its caption, and whether its text may wrap onto more lines (a long zone
// list, music names) when the columns need more room than the page has.
struct TableColumn {
    QString caption;
    bool wraps = false;
};

// Writes blocks down the pages, starting a new page when the next block does not fit, with
// "第 N 页 / 共 M 页" at the foot of every page. Every text is measured before it is placed, so
// nothing is cut at a page edge or drawn over its neighbour.
class ReportPages {
public:
    ReportPages(QPdfWriter& writer, int totalPages)
        : m_writer(writer), m_painter(&writer), m_total(totalPages) {
        const qreal footer = kLine * 1.5;
        m_area = QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height() - footer));
        m_y = m_area.top();
        if (Ok()) Footer();
    }

    bool Ok() const { return m_painter.isActive(); }
    QPainter& Painter() { return m_painter; }
    qreal Width() const { return m_area.width(); }
    int Pages() const { return m_page; }

    // Room for `height` more, on a new page when this one is too full. The top of the room.
    qreal Take(qreal height) {
        if (m_y + height > m_area.bottom() && m_y > m_area.top()) NewPageNow();
        const qreal top = m_y;
        m_y += height;
        return top;
    }
    void NewPage() {
        if (m_y > m_area.top()) NewPageNow();
    }
    // A new page unless a block of `height` fits on this one; a block taller than a page starts
    // on a page of its own.
    void KeepTogether(qreal height) {
        if (m_y + height > m_area.bottom()) NewPage();
    }

    // A text over the page's width, wrapped onto as many lines as it needs.
    void Paragraph(const QString& text, int pointSize = 0, bool bold = false) {
        m_painter.save();
        QFont font = m_painter.font();
        if (pointSize > 0) font.setPointSize(pointSize);
        font.setBold(bold);
        m_painter.setFont(font);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const QRectF needed = m_painter.boundingRect(QRectF(0, 0, Width(), 1e6), flags, text);
        const qreal height = needed.height() + (pointSize > 0 ? kLine / 2 : 2);
        const qreal top = Take(height);
        m_painter.drawText(QRectF(0, top, Width(), height), flags, text);
        m_painter.restore();
    }
    void Heading(const QString& text, int pointSize) { Paragraph(text, pointSize, true); }
    void Line(const QString& text) { Paragraph(text); }

    // A table whose columns are as wide as their widest text; when they are wider together than
    // the page, the columns that wrap share what is left. The captions come again at the top of
    // every page the table runs onto.
    void Table(const std::vector<TableColumn>& columns, const std::vector<QStringList>& rows) {
        const std::vector<qreal> widths = ColumnWidths(columns, rows);
        QStringList captions;
        for (const TableColumn& column : columns) captions << column.caption;
        const qreal captionHeight = RowHeight(captions, widths, true);
        // The captions and the first row stay together.
        if (!rows.empty() && m_y + captionHeight + RowHeight(rows.front(), widths, false) > m_area.bottom())
            NewPage();
        DrawRow(captions, widths, true);
        for (const QStringList& row : rows) {
            if (m_y + RowHeight(row, widths, false) > m_area.bottom()) {
                NewPageNow();
                DrawRow(captions, widths, true);
            }
            DrawRow(row, widths, false);
        }
    }

private:
    std::vector<qreal> ColumnWidths(const std::vector<TableColumn>& columns,
                                    const std::vector<QStringList>& rows) {
        QFont bold = m_painter.font();
        bold.setBold(true);
        const QFontMetricsF plain(m_painter.font());
        const QFontMetricsF heading(bold);
        std::vector<qreal> widths;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            qreal width = heading.horizontalAdvance(columns[c].caption);
            for (const QStringList& row : rows)
                width = std::max(width, plain.horizontalAdvance(row.value(static_cast<qsizetype>(c))));
            widths.push_back(width + kCellPadding);
        }
        qreal fixed = 0, wrapping = 0;
        for (std::size_t c = 0; c < columns.size(); ++c) (columns[c].wraps ? wrapping : fixed) += widths[c];
        if (fixed + wrapping <= Width() || wrapping <= 0) return widths;
        // The wrapping columns share the rest in proportion to what they would like, each at
        // least as wide as its caption.
        const qreal rest = std::max<qreal>(0, Width() - fixed);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (!columns[c].wraps) continue;
            widths[c] = std::max(heading.horizontalAdvance(columns[c].caption) + kCellPadding,
                                 rest * widths[c] / wrapping);
        }
        return widths;
    }

    static constexpr int kCellFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere;

    QFont RowFont(bool bold) const {
        QFont font = m_painter.font();
        font.setBold(bold);
        return font;
    }

    // The height of a row whose cells wrap within their columns.
    qreal RowHeight(const QStringList& cells, const std::vector<qreal>& widths, bool bold) const {
        const QFontMetricsF metrics(RowFont(bold));
        qreal height = kLine;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QRectF needed = metrics.boundingRect(QRectF(0, 0, widths[c] - kCellPadding, 1e6),
                                                       kCellFlags, cells.value(static_cast<qsizetype>(c)));
            height = std::max(height, needed.height() + 2);
        }
        return height;
    }

    void DrawRow(const QStringList& cells, const std::vector<qreal>& widths, bool bold) {
        const qreal height = RowHeight(cells, widths, bold);
        const qreal top = Take(height);
        m_painter.save();
        m_painter.setFont(RowFont(bold));
        qreal left = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            m_painter.drawText(QRectF(left, top, widths[c] - kCellPadding, height), kCellFlags,
                               cells.value(static_cast<qsizetype>(c)));
            left += widths[c];
        }
        if (bold) {
            m_painter.setPen(QColor(160, 160, 160));
            m_painter.drawLine(QPointF(0, top + height), QPointF(std::min(left, Width()), top + height));
        }
        m_painter.restore();
    }

    void NewPageNow() {
        m_writer.newPage();
        m_y = m_area.top();
        Footer();
    }

    void Footer() {
        ++m_page;
        const QString text =
            m_total > 0
                ? QCoreApplication::translate("Overview", "第 %1 页 / 共 %2 页").arg(m_page).arg(m_total)
                : QCoreApplication::translate("Overview", "第 %1 页").arg(m_page);
        m_painter.drawText(QRectF(0, m_area.bottom() + kLine / 2, Width(), kLine), Qt::AlignCenter, text);
    }

    QPdfWriter& m_writer;
    QPainter m_painter;
    QRectF m_area;
    qreal m_y = 0;
    int m_page = 0;
    int m_total = 0;
};

QString StateText(const core::CardFile& file) {
    switch (file.state) {
    case core::CardFileState::Absent: return QCoreApplication::translate("Overview", "无此文件");
    case core::CardFileState::Read:
        // A special program without timers is there to keep its days silent.
        if (file.timers.empty() && file.id.kind == core::CardFileKind::SpecialSchedule)
            return QCoreApplication::translate("Overview", "静音，没有定时");
        return QCoreApplication::translate("Overview", "%1 个定时").arg(file.timers.size());
    case core::CardFileState::Damaged: return QCoreApplication::translate("Overview", "文件已损坏");
    case core::CardFileState::Busy: return QCoreApplication::translate("Overview", "文件被其他程序占用");
    case core::CardFileState::Unreadable: return QCoreApplication::translate("Overview", "文件无法读取");
    }
    return {};
}

void WriteProgram(ReportPages& pages, const core::Card& card, core::CardFileId id) {
    const core::CardFile& file = card[id];
    // A program's heading, its table and its picture on one page where they fit.
    if (!file.timers.empty())
        pages.KeepTogether(kLine * 3 + kLine * 1.2 * static_cast<qreal>(file.timers.size() + 1) +
                           kWeekHeight + kLine);
    pages.Heading(ProgramFileName(id) + QLatin1Char(' ') +
                      QCoreApplication::translate("Program", core::ProgramName(id.program)) +
                      QCoreApplication::translate("Overview", "：") + StateText(file),
                  12);
    if (file.timers.empty()) return;
    const bool weekdays = id.kind == core::CardFileKind::GeneralSchedule;
    const auto caption = [](const char* text) { return QCoreApplication::translate("Overview", text); };
    const std::vector<TableColumn> columns = {{caption("编号")},       {caption("模式")}, {caption("开始")},
                                              {caption("结束")},       {caption("星期")}, {caption("电源")},
                                              {caption("分区"), true}, {caption("频率")}, {caption("媒体")},
                                              {caption("音乐"), true}};
    std::vector<QStringList> rows;
    std::vector<TimerRef> refs;
    for (std::size_t i = 0; i < file.timers.size(); ++i) {
        const core::TimerData& timer = file.timers[i];
        const core::TimerRecord& r = timer.record;
        refs.push_back({id, static_cast<int>(i), &timer});
        rows.push_back(
            {QString::number(i + 1), ModeText(r.mode), TimeText(r.startHour, r.startMinute, r.startSecond),
             TimeText(r.endHour, r.endMinute, r.endSecond), WeekdaysText(r, weekdays), PowerText(r.power),
             ZonesText(r.zones), ChannelText(r), MediumText(timer), MusicNamesText(timer)});
    }
    pages.Table(columns, rows);
    const qreal top = pages.Take(kWeekHeight + kLine);
    PaintWeek(pages.Painter(), QRectF(0, top + kLine / 2, pages.Width(), kWeekHeight), refs,
              ProgramColumns(id.kind));
}

// Twelve months down, 31 days across; a day shows the numbers of the lists that hold it.
void WriteDateCalendar(ReportPages& pages, const core::Card& card) {
    pages.Heading(QCoreApplication::translate("Overview", "特殊日期（格中数字为日期表编号）"), 14);
    const int lists = core::ProgramCount(core::CardFileKind::SpecialDates);
    for (int list = 0; list < lists; ++list) {
        const core::CardFile& file = card[{core::CardFileKind::SpecialDates, list}];
        const core::CardFileId program{core::CardFileKind::SpecialSchedule, list};
        const QString held = file.state == core::CardFileState::Read
                                 ? QCoreApplication::translate("Overview", "%1 个日期").arg(file.dates.size())
                                 : StateText(file);
        // A date list chooses the special program of its number for its days; one without timers
        // silences them.
        const QString listName = QString::fromStdString(core::CardFileName(core::CardFileKind::SpecialDates, list));
        const QString programName = QCoreApplication::translate("Program", core::ProgramName(list));
        pages.Line(core::RingsNothing(card, list)
                       ? QCoreApplication::translate("Overview", "%1：%2，这些日子静音（%3 %4 没有定时）")
                             .arg(listName, held, ProgramFileName(program), programName)
                       : QCoreApplication::translate("Overview", "%1：%2，这些日子运行 %3 %4（%5）")
                             .arg(listName, held, ProgramFileName(program), programName, StateText(card[program])));
    }
    const qreal labelWidth = 40;
    const qreal cell = (pages.Width() - labelWidth) / 31;
    const qreal rowHeight = kLine * 1.5;
    QPainter& painter = pages.Painter();
    qreal top = pages.Take(kLine);
    for (int day = 1; day <= 31; ++day) {
        painter.drawText(QRectF(labelWidth + (day - 1) * cell, top, cell, kLine), Qt::AlignCenter,
                         QString::number(day));
    }
    static constexpr int kDaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        top = pages.Take(rowHeight);
        painter.drawText(QRectF(0, top, labelWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         MonthName(month));
        for (int day = 1; day <= 31; ++day) {
            const QRectF box(labelWidth + (day - 1) * cell, top, cell, rowHeight);
            if (day > kDaysInMonth[month - 1]) {
                painter.fillRect(box, QColor(220, 220, 220));
                continue;
            }
            QStringList holders;
            for (int list = 0; list < lists; ++list) {
                const core::CardFile& file = card[{core::CardFileKind::SpecialDates, list}];
                const core::SpecialDate date{static_cast<std::uint8_t>(month),
                                             static_cast<std::uint8_t>(day)};
                if (std::find(file.dates.begin(), file.dates.end(), date) != file.dates.end()) {
                    holders << QString::number(list + 1);
                }
            }
            if (!holders.isEmpty()) {
                painter.fillRect(
                    box, holders.size() > 1 ? ConflictColour() : DateListColour(holders.front().toInt() - 1));
                painter.drawText(box, Qt::AlignCenter, holders.join(QLatin1Char(',')));
            }
            painter.setPen(QColor(160, 160, 160));
            painter.drawRect(box);
            painter.setPen(Qt::black);
        }
    }
}

void WriteFindings(ReportPages& pages, const CardOverview& overview) {
    pages.Heading(QCoreApplication::translate("Overview", "检查结果"), 14);
    if (overview.findings.empty()) pages.Line(QCoreApplication::translate("Overview", "没有发现问题。"));
    for (const core::Finding& finding : overview.findings) {
        pages.Line(SeverityText(finding.severity) + QLatin1Char(' ') + FindingText(finding));
    }
}

void WriteSignatures(ReportPages& pages) {
    pages.Take(kLine * 2);
    pages.Line(QCoreApplication::translate("Overview",
                                           "审核人：____________________    日期：____________________"));
}

// The whole report on `writer`; the number of pages it took.
int RenderReport(QPdfWriter& writer, const CardOverview& overview, const QString& site, const QDateTime& made,
                 int totalPages) {
    ReportPages pages(writer, totalPages);
    if (!pages.Ok()) return 0;
    const QString title = QCoreApplication::translate("Overview", "全卡总览报告");
    pages.Heading(site.isEmpty() ? title : QCoreApplication::translate("Overview", "%1 %2").arg(site, title), 18);
    pages.Line(
        QCoreApplication::translate("Overview", "卡文件夹：%1").arg(QString::fromStdString(overview.folder)));
    pages.Line(QCoreApplication::translate("Overview", "制作时间：%1")
                   .arg(made.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
    for (const core::CardFileId& id : ProgramFiles()) WriteProgram(pages, overview.card, id);
    pages.NewPage();
    WriteDateCalendar(pages, overview.card);
    pages.NewPage();
    WriteFindings(pages, overview);
    WriteSignatures(pages);
    const int count = pages.Pages();
    return pages.Painter().end() ? count : 0;
}

void SetUpPages(QPdfWriter& writer) {
    writer.setResolution(kResolution);
    // Across the page: the table of timers needs its ten columns side by side.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    writer.setTitle(QCoreApplication::translate("Overview", "全卡总览报告"));
}

}  // namespace

bool WriteReport(const QString& path, const CardOverview& overview, const QString& site) {
    {
        // QPdfWriter says nothing about a file it cannot create: try it first.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) return false;
    }
    const QDateTime made = QDateTime::currentDateTime();
    // Laid out once to count the pages, so that every page can say how many there are.
    QBuffer counting;
    counting.open(QIODevice::WriteOnly);
    QPdfWriter draft(&counting);
    SetUpPages(draft);
    const int total = RenderReport(draft, overview, site, made, 0);
    if (total == 0) return false;
    QPdfWriter writer(path);
    SetUpPages(writer);
    return RenderReport(writer, overview, site, made, total) > 0;
}

}  // namespace pages
