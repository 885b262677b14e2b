#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <vector>

#include "core/card/CardFiles.h"
#include "core/editing/ProgramDraft.h"

namespace pages {

// The columns of the bulk editing table, in the order of the tab-separated text of rows.
enum class DraftColumn {
    Number,
    Mode,
    Start,
    End,
    Weekdays,
    Zones,
    Power,
    Channel,
    Medium,
    PlayMode,
    LoopMode,
    Music,
    Count
};
inline constexpr int kDraftColumnCount = static_cast<int>(DraftColumn::Count);

QString DraftColumnCaption(DraftColumn column);

// Whether a row of `mode` in a program of `kind` has a control for `column`, as the pages have:
// the channel for radio timers, medium, play and loop mode and music for music timers, weekdays
// on general programs only; the number is never edited.
bool ColumnEditable(DraftColumn column, std::uint16_t mode, core::CardFileKind kind);

// The choices of the list controls, in the order of their values.
QStringList ModeChoices();
QStringList MediumChoices();
QStringList PlayModeChoices();
QStringList LoopModeChoices();
QStringList ChannelChoices();  // "87.5MHz" ... "108.0MHz", index i is frequency 8750 + 10 i

// The check lists: one bit a choice. Weekdays read Monday first.
struct BitChoice {
    std::uint32_t bit;
    QString text;
};
std::vector<BitChoice> WeekdayChoices();
std::vector<BitChoice> ZoneChoices();
std::vector<BitChoice> PowerChoices();

// The channel index of a radio frequency, -1 when it is none of the list.
int ChannelIndex(std::uint16_t frequency);

// The texts of a row's cells, as the table shows them.
QString MediumChoiceText(core::MusicSource medium);
QString PlayModeText(std::uint16_t playMode);
QString LoopModeText(std::uint16_t loopMode);
QString MusicText(const core::TimerData& row);

// Puts a value edited in `column` into `settings`; false when the column takes no value.
bool PutSetting(DraftColumn column, const QVariant& value, core::RowSettings& settings);

}  // namespace pages
