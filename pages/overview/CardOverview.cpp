/*
 * Loads one card for the overview and turns its parts into the texts the table, tool tips and
 * reports show. LoadCardOverview reads the card, lists its folder and runs the card check;
 * AddCalendarFindings can later append calendar differences to the same findings. AllTimers and
 * ProgramTimers return TimerRefs that point into the card's timer vectors, so the card must
 * outlive them, and its timers must not be added or removed while they are held. Every visible
 * text goes through QCoreApplication::translate, and its source is marked with QT_TRANSLATE_NOOP
 * so lupdate collects it.
 */
#include "pages/overview/CardOverview.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "core/card/CardReader.h"
#include "core/check/CardCheck.h"
#include "core/check/FolderNames.h"
#include "core/holidays/CalendarCheck.h"
#include "core/text/ProgramNames.h"
#include "pages/overview/HolidayImportDialog.h"

namespace pages {

CardOverview LoadCardOverview(core::FileSystem& fs, const std::string& folder) {
    CardOverview overview;
    overview.folder = folder;
    overview.card = core::ReadCard(fs, folder);
    // A folder that can't be listed still gets its card checked, against an empty FolderNames.
    const auto names = fs.ListFolder(folder);
    // A failure that comes without an error leaves listFailure unset.
    if (!names.ok() && names.error()) overview.listFailure = *names.error();
    overview.findings =
        core::CheckCard(overview.card, names.ok() ? core::FolderNames(*names) : core::FolderNames());
    return overview;
}

void AddCalendarFindings(CardOverview& overview, const CalendarChoice& calendar) {
    // Appends to the existing findings and replaces nothing, so a second call with the same
    // calendar lists each difference twice.
    const std::vector<core::Finding> differences =
        core::holidays::CheckAgainstCalendar(overview.card, calendar.days, calendar.offList, calendar.workList);
    overview.findings.insert(overview.findings.end(), differences.begin(), differences.end());
}

std::vector<TimerRef> AllTimers(const core::Card& card) {
    std::vector<TimerRef> refs;
    for (const core::CardFile& file : card.files) {
        for (std::size_t i = 0; i < file.timers.size(); ++i) {
            // The index counts from 0 within each file. The pointer aims into file.timers, so it
            // is only valid while the card is unchanged.
            refs.push_back({file.id, static_cast<int>(i), &file.timers[i]});
        }
    }
    return refs;
}

std::vector<TimerRef> ProgramTimers(const core::Card& card, core::CardFileId file) {
    std::vector<TimerRef> refs;
    const core::CardFile& f = card[file];
    for (std::size_t i = 0; i < f.timers.size(); ++i)
        refs.push_back({file, static_cast<int>(i), &f.timers[i]});
    return refs;
}

QString ProgramFileName(core::CardFileId file) {
    return QString::fromStdString(core::CardFileName(file.kind, file.program));
}

QString ModeText(std::uint16_t mode) {
    switch (mode) {
    case core::kMusicTimer: return QCoreApplication::translate("Overview", "音乐定时");
    case core::kRadioTimer: return QCoreApplication::translate("Overview", "收音定时");
    case core::kPowerTimer: return QCoreApplication::translate("Overview", "电源定时");
    // A mode outside the three known ones shows its number, e.g. 7 gives "未知(7)".
    default: return QCoreApplication::translate("Overview", "未知(%1)").arg(mode);
    }
}

QString TimeText(int hour, int minute, int second) {
    // Each field is padded to two digits: 8, 5, 0 gives "08:05:00". Values above 99 are written in
    // full.
    return QStringLiteral("%1:%2:%3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

QString WeekdaysText(const core::TimerRecord& record, bool weekdays) {
    // When weekdays are not used, the bits are ignored and a dash is shown.
    if (!weekdays) return QStringLiteral("—");
    // Bit 0 is Sunday; the list reads Monday first, as a calendar week does.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Overview", "日"), QT_TRANSLATE_NOOP("Overview", "一"),
        QT_TRANSLATE_NOOP("Overview", "二"), QT_TRANSLATE_NOOP("Overview", "三"),
        QT_TRANSLATE_NOOP("Overview", "四"), QT_TRANSLATE_NOOP("Overview", "五"),
        QT_TRANSLATE_NOOP("Overview", "六")};
    QStringList days;
    for (int day : {1, 2, 3, 4, 5, 6, 0}) {
        // Example: bits 0x3E (1 to 5) give "一二三四五". With no bit set the result is "无".
        if (record.weekdays & (1u << day)) days << QCoreApplication::translate("Overview", names[day]);
    }
    // One-character names read as one word ("一二三"); longer ones need a space between them.
    const bool oneCharacter =
        std::all_of(days.begin(), days.end(), [](const QString& d) { return d.size() == 1; });
    const QString text = days.join(oneCharacter ? QString() : QStringLiteral(" "));
    return text.isEmpty() ? QCoreApplication::translate("Overview", "无") : text;
}

QString PowerText(std::uint32_t power) {
    QStringList parts;
    const std::pair<std::uint32_t, const char*> bits[] = {
        {core::kPower1, "1"},
        {core::kPower2, "2"},
        {core::kPower3, "3"},
        {core::kExtensionPower, QT_TRANSLATE_NOOP("Overview", "外扩")},
        {core::kHoldPower, QT_TRANSLATE_NOOP("Overview", "保持")}};
    for (const auto& [bit, name] : bits) {
        // The parts always come in the order of the table, whatever the bit order. With no bit set
        // the result is an empty string.
        if (power & bit) parts << QCoreApplication::translate("Overview", name);
    }
    return parts.join(QLatin1Char(' '));
}

QString ZonesText(std::uint32_t zones) {
    // Any value with all the kAllZones bits set reads "全部", whatever other bits it has. Otherwise
    // each of the 16 low bits shows its zone counted from 1: 0x0005 gives "1,3".
    if ((zones & core::kAllZones) == core::kAllZones) return QCoreApplication::translate("Overview", "全部");
    QStringList parts;
    for (int zone = 0; zone < 16; ++zone) {
        if (zones & (1u << zone)) parts << QString::number(zone + 1);
    }
    return parts.join(QLatin1Char(','));
}

QString ChannelText(const core::TimerRecord& record) {
    if (record.mode != core::kRadioTimer) return {};
    // Integer division keeps only one decimal: 10150 and 10155 both give "101.5MHz".
    return QStringLiteral("%1.%2MHz").arg(record.frequency / 100).arg(record.frequency / 10 % 10);
}

QString MediumText(const core::TimerData& timer) {
    if (timer.record.mode != core::kMusicTimer) return {};
    // Any source other than External reads as internal memory.
    return timer.source == core::MusicSource::External ? QCoreApplication::translate("Overview", "外置SD卡")
                                                       : QCoreApplication::translate("Overview", "内存");
}

QString TimerLine(const TimerRef& ref) {
    const core::TimerRecord& r = ref.timer->record;
    // The multi-argument arg() fills %3 to %5 in a single pass, so a "%" inside the mode text
    // can't be mistaken for a marker. The timer number is shown counting from 1.
    return QCoreApplication::translate("Overview", "%1 定时 %2 %3 %4-%5")
        .arg(ProgramFileName(ref.file))
        .arg(ref.index + 1)
        .arg(ModeText(r.mode), TimeText(r.startHour, r.startMinute, r.startSecond),
             TimeText(r.endHour, r.endMinute, r.endSecond));
}

}  // namespace pages

namespace pages {

QString MusicNamesText(const core::TimerData& timer) {
    QStringList names;
    for (const std::u16string& name : timer.musicNames) names << QString::fromStdU16String(name);
    // An empty music list gives an empty string.
    return names.join(QCoreApplication::translate("Overview", "、"));
}

QColor DateListColour(int list) {
    static const QColor colours[] = {QColor(160, 200, 250), QColor(170, 225, 160), QColor(250, 215, 140),
                                     QColor(215, 180, 240), QColor(150, 225, 220), QColor(240, 190, 210)};
    // Lists outside 0 to 5 are clamped: -1 gets the first colour and 9 gets the sixth.
    return colours[static_cast<std::size_t>(std::clamp(list, 0, 5))];
}

QColor ConflictColour() { return QColor(240, 110, 100); }

QString MonthName(int month) {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Overview", "1月"),  QT_TRANSLATE_NOOP("Overview", "2月"),
        QT_TRANSLATE_NOOP("Overview", "3月"),  QT_TRANSLATE_NOOP("Overview", "4月"),
        QT_TRANSLATE_NOOP("Overview", "5月"),  QT_TRANSLATE_NOOP("Overview", "6月"),
        QT_TRANSLATE_NOOP("Overview", "7月"),  QT_TRANSLATE_NOOP("Overview", "8月"),
        QT_TRANSLATE_NOOP("Overview", "9月"),  QT_TRANSLATE_NOOP("Overview", "10月"),
        QT_TRANSLATE_NOOP("Overview", "11月"), QT_TRANSLATE_NOOP("Overview", "12月")};
    // A month outside 1 to 12 is written as its plain number, e.g. 13 gives "13".
    if (month < 1 || month > 12) return QString::number(month);
    return QCoreApplication::translate("Overview", names[month - 1]);
}

QString DayOfYearText(int month, int day) {
    // The month goes in by name, so that a language can put the day first.
    return QCoreApplication::translate("Overview", "%1%2日").arg(MonthName(month)).arg(day);
}

QString FindingText(const core::Finding& finding) {
    // The location is built in a fixed order: file, timer, the other timer, date, then the other
    // file. Each part appears only when the finding has it.
    QString where = QString::fromStdString(finding.file);
    if (finding.timer) where += QCoreApplication::translate("Overview", " 定时 %1").arg(*finding.timer);
    if (finding.other) where += QCoreApplication::translate("Overview", "、%1").arg(*finding.other);
    if (finding.date) where += QLatin1Char(' ') + QString::fromStdString(core::DateText(*finding.date));
    if (finding.otherFile)
        where += QCoreApplication::translate("Overview", "、") + QString::fromStdString(*finding.otherFile);
    return where + QCoreApplication::translate("Overview", "：") +
           QCoreApplication::translate("Finding", finding.message) +
           QString::fromStdString(core::SubjectsText(finding));
}

QString SeverityText(core::Severity severity) {
    switch (severity) {
    case core::Severity::Error: return QCoreApplication::translate("Overview", "错误");
    case core::Severity::Warning: return QCoreApplication::translate("Overview", "警告");
    case core::Severity::Note: return QCoreApplication::translate("Overview", "提示");
    }
    // Reached only for a value outside the three named severities; it gives an empty string.
    return {};
}

std::optional<core::CardFileId> CardFileNamed(const std::string& name) {
    for (const core::CardFileId& id : core::AllCardFiles()) {
        // The name must match exactly, with the same case, as CardFileName writes it.
        if (core::CardFileName(id.kind, id.program) == name) return id;
    }
    return std::nullopt;
}

std::vector<core::CardFileId> ProgramFiles() {
    std::vector<core::CardFileId> files;
    for (const core::CardFileId& id : core::AllCardFiles()) {
        // Keeps the order of AllCardFiles and leaves out the kinds that hold no timers.
        if (core::HoldsTimers(id.kind)) files.push_back(id);
    }
    return files;
}

QStringList ProgramFileItems() {
    QStringList items;
    // Walks ProgramFiles() itself, so item i always names ProgramFiles()[i]. A caller can
    // therefore map a list row straight to its file.
    for (const core::CardFileId& id : ProgramFiles()) {
        items << ProgramFileName(id) + QLatin1Char(' ') +
                     QCoreApplication::translate("Program", core::ProgramName(id.program));
    }
    return items;
}

}  // namespace pages
