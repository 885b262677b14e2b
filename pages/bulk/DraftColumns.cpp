/*
 * Describes the columns of the bulk table for the model and the cell editors. It gives their
 * captions, which cells may be edited for a row's mode and file kind, and the texts and choice
 * lists the editors offer. PutSetting turns an edited cell's value into the matching field of
 * RowSettings. The order of the choice lists carries meaning: index 1 of the medium list is the
 * external card, which PutSetting reads back. ChannelChoices and ChannelIndex share the same step
 * of 10 from kLowestFrequency.
 */
#include "pages/bulk/DraftColumns.h"

#include <QCoreApplication>
#include <QTime>
#include <QVariant>

#include "pages/bulk/BulkTexts.h"
#include "pages/overview/CardOverview.h"

namespace pages {

namespace {


// Each part of a valid QTime fits in a byte: hours 0–23, minutes and seconds 0–59.
core::TimeOfDay TimeOf(const QTime& time) {
    return {static_cast<std::uint8_t>(time.hour()), static_cast<std::uint8_t>(time.minute()),
            static_cast<std::uint8_t>(time.second())};
}

}  // namespace

QString DraftColumnCaption(DraftColumn column) {
    // The captions are indexed by DraftColumn and must stay in its order; QT_TRANSLATE_NOOP only
    // marks them for translation, and TranslatedBulk translates them when called.
    static const char* const captions[kDraftColumnCount] = {
        QT_TRANSLATE_NOOP("Bulk", "序号"),     QT_TRANSLATE_NOOP("Bulk", "模式"),
        QT_TRANSLATE_NOOP("Bulk", "开始"),     QT_TRANSLATE_NOOP("Bulk", "结束"),
        QT_TRANSLATE_NOOP("Bulk", "星期"),     QT_TRANSLATE_NOOP("Bulk", "分区"),
        QT_TRANSLATE_NOOP("Bulk", "电源"),     QT_TRANSLATE_NOOP("Bulk", "频道"),
        QT_TRANSLATE_NOOP("Bulk", "媒体"),     QT_TRANSLATE_NOOP("Bulk", "播放方式"),
        QT_TRANSLATE_NOOP("Bulk", "循环方式"), QT_TRANSLATE_NOOP("Bulk", "音乐文件")};
    const int index = static_cast<int>(column);
    // A value outside 0 to kDraftColumnCount − 1 gets an empty caption instead of reading past the
    // array.
    return index >= 0 && index < kDraftColumnCount ? TranslatedBulk(captions[index]) : QString();
}

bool ColumnEditable(DraftColumn column, std::uint16_t mode, core::CardFileKind kind) {
    // Number and Count are never editable. Weekdays is editable only in a general schedule,
    // Channel only for a radio timer, and Medium, the two play modes and Music only for a music
    // timer. Every other column always is.
    switch (column) {
    case DraftColumn::Number:
    case DraftColumn::Count: return false;
    case DraftColumn::Weekdays: return kind == core::CardFileKind::GeneralSchedule;
    case DraftColumn::Channel: return mode == core::kRadioTimer;
    case DraftColumn::Medium:
    case DraftColumn::PlayMode:
    case DraftColumn::LoopMode:
    case DraftColumn::Music: return mode == core::kMusicTimer;
    default: return true;
    }
}

QStringList ModeChoices() {
    return {ModeText(core::kMusicTimer), ModeText(core::kRadioTimer), ModeText(core::kPowerTimer)};
}

QString MediumChoiceText(core::MusicSource medium) {
    return medium == core::MusicSource::External ? QCoreApplication::translate("Overview", "外置SD卡")
                                                 : QCoreApplication::translate("Overview", "内存");
}

QStringList MediumChoices() {
    return {MediumChoiceText(core::MusicSource::Internal), MediumChoiceText(core::MusicSource::External)};
}

QString PlayModeText(std::uint16_t playMode) {
    switch (playMode) {
    case 0: return QCoreApplication::translate("Bulk", "顺序播放");
    case 1: return QCoreApplication::translate("Bulk", "随机播放");
    // Values other than 0 and 1 are shown as their number, so an unexpected value still appears in
    // the cell.
    default: return QString::number(playMode);
    }
}

QString LoopModeText(std::uint16_t loopMode) {
    switch (loopMode) {
    case 0: return QCoreApplication::translate("Bulk", "全部一起");
    case 1: return QCoreApplication::translate("Bulk", "全部循环");
    default: return QString::number(loopMode);
    }
}

// A list position equals the stored value: index 0 is 顺序播放 or 全部一起, and index 1 is the other
// choice.
QStringList PlayModeChoices() { return {PlayModeText(0), PlayModeText(1)}; }
QStringList LoopModeChoices() { return {LoopModeText(0), LoopModeText(1)}; }

QStringList ChannelChoices() {
    QStringList channels;
    core::TimerRecord radio;
    radio.mode = core::kRadioTimer;
    // There are 206 channels, running upward from kLowestFrequency in steps of 10; index 205 is
    // the top one.
    for (int index = 0; index <= 205; ++index) {
        radio.frequency = static_cast<std::uint16_t>(core::kLowestFrequency + 10 * index);
        channels << ChannelText(radio);
    }
    return channels;
}

int ChannelIndex(std::uint16_t frequency) {
    const int offset = static_cast<int>(frequency) - core::kLowestFrequency;
    // This is the inverse of ChannelChoices: kLowestFrequency + 30 gives 3. A frequency below the
    // lowest, off the step of 10 or past index 205 gives -1.
    if (offset < 0 || offset % 10 != 0 || offset / 10 > 205) return -1;
    return offset / 10;
}

std::vector<BitChoice> WeekdayChoices() {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Bulk", "星期日"), QT_TRANSLATE_NOOP("Bulk", "星期一"),
        QT_TRANSLATE_NOOP("Bulk", "星期二"), QT_TRANSLATE_NOOP("Bulk", "星期三"),
        QT_TRANSLATE_NOOP("Bulk", "星期四"), QT_TRANSLATE_NOOP("Bulk", "星期五"),
        QT_TRANSLATE_NOOP("Bulk", "星期六")};
    std::vector<BitChoice> choices;
    // Day d has bit 1 << d, with Sunday as bit 0, but the list runs Monday to Saturday and then
    // Sunday: 星期一 carries 2 and 星期日 carries 1.
    for (int day : {1, 2, 3, 4, 5, 6, 0}) choices.push_back({1u << day, TranslatedBulk(names[day])});
    return choices;
}

std::vector<BitChoice> ZoneChoices() {
    std::vector<BitChoice> choices;
    // Zone n, shown as 分区n+1, is bit n: 分区1 carries 1 and 分区16 carries 1 << 15.
    for (int zone = 0; zone < 16; ++zone) choices.push_back({1u << zone, QCoreApplication::translate("Bulk", "分区%1").arg(zone + 1)});
    return choices;
}

std::vector<BitChoice> PowerChoices() {
    return {{core::kPower1, QCoreApplication::translate("Bulk", "电源1")},
            {core::kPower2, QCoreApplication::translate("Bulk", "电源2")},
            {core::kPower3, QCoreApplication::translate("Bulk", "电源3")},
            {core::kExtensionPower, QCoreApplication::translate("Bulk", "外扩电源")},
            {core::kHoldPower, QCoreApplication::translate("Bulk", "保持电源")}};
}

QString MusicText(const core::TimerData& row) {
    // A row with no music files gives an empty cell; otherwise the count comes first, as "(2) a,
    // b".
    if (row.musicNames.empty()) return {};
    QStringList names;
    for (const std::u16string& name : row.musicNames) names << QString::fromStdU16String(name);
    return QStringLiteral("(%1) %2").arg(names.size()).arg(names.join(QStringLiteral(", ")));
}

// Returns false, leaving `settings` as it was, for a column that holds no setting, such as Number
// or Count.
bool PutSetting(DraftColumn column, const QVariant& value, core::RowSettings& settings) {
    switch (column) {
    case DraftColumn::Mode: settings.mode = static_cast<std::uint16_t>(value.toUInt()); break;
    case DraftColumn::Start: settings.start = TimeOf(value.toTime()); break;
    case DraftColumn::End: settings.end = TimeOf(value.toTime()); break;
    case DraftColumn::Weekdays: settings.weekdays = value.toUInt(); break;
    case DraftColumn::Zones: settings.zones = value.toUInt(); break;
    case DraftColumn::Power: settings.power = value.toUInt(); break;
    case DraftColumn::Channel: settings.channel = value.toInt(); break;
    case DraftColumn::Medium:
        // Index 1 of MediumChoices is the external card; any other value means internal memory.
        settings.medium = value.toInt() == 1 ? core::MusicSource::External : core::MusicSource::Internal;
        break;
    case DraftColumn::PlayMode: settings.playMode = static_cast<std::uint16_t>(value.toUInt()); break;
    case DraftColumn::LoopMode: settings.loopMode = static_cast<std::uint16_t>(value.toUInt()); break;
    case DraftColumn::Music: {
        std::vector<std::u16string> names;
        // Each name is converted to UTF-16, and the whole list becomes settings.music.
        for (const QString& name : value.toStringList()) names.push_back(name.toStdU16String());
        settings.music = std::move(names);
        break;
    }
    default: return false;
    }
    return true;
}

}  // namespace pages
