#pragma once

#include <cstdint>
#include <optional>

#include "core/card/CardFiles.h"
#include "core/editing/ProgramDraft.h"
#include "core/schedule/ScheduleFile.h"

namespace core {

// The values the pages let a person enter, and the check that a row holds only such values.

inline constexpr std::uint32_t kWeekdayBits = 0x7F;  // Sunday to Saturday
inline constexpr std::uint32_t kPowerBits = kPower1 | kPower2 | kPower3 | kExtensionPower | kHoldPower;
inline constexpr int kChannelCount = 206;  // 87.5MHz to 108.0MHz in steps of 0.1MHz
// What a power timer holds when no channel was ever chosen.
inline constexpr std::uint16_t kNoChannelFrequency = kLowestFrequency - 10;

// Whether `frequency` is one of the channel list's (87.5MHz ... 108.0MHz).
bool IsChannelFrequency(std::uint16_t frequency);
// The frequency a row of `mode` gets when it names no channel: 0 for music, 87.5MHz for radio,
// 8740 for power.
std::uint16_t UsualFrequency(std::uint16_t mode);

// Why a row of a program of `kind` could not have been entered on its page: the first value
// out of the pages' ranges or against the rules of its mode; none when the page could have
// made it. A play or loop mode the page does not offer is BadMode.
std::optional<DraftProblem> RowValueProblem(const TimerData& row, CardFileKind kind);

}  // namespace core
