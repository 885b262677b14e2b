/*
 * Checks that timer rows hold only values the pages can produce. It covers list channel
 * frequencies, each mode's default frequency, and RowValueProblem, which tests a row against
 * ranges and mode rules in a fixed order and reports only the first failure.
 */
#include "core/editing/RowValues.h"

namespace core {

namespace {

bool IsTime(std::uint8_t hour, std::uint8_t minute, std::uint8_t second) {
    return hour < 24 && minute < 60 && second < 60;
}

bool NameTooLong(const TimerData& row) {
    for (const std::u16string& name : row.musicNames) {
        if (name.size() > kMusicNameMaxUnits) return true;
    }
    return false;
}

}  // namespace

// kNoChannelFrequency is kLowestFrequency - 10, the 8740 of the header, which makes
// kLowestFrequency 8750. So 10800 gives (10800-8750)/10 = 205, the last index below 206, while
// 8755 fails the step check.
bool IsChannelFrequency(std::uint16_t frequency) {
    return frequency >= kLowestFrequency && (frequency - kLowestFrequency) % 10 == 0 &&
           (frequency - kLowestFrequency) / 10 < kChannelCount;
}

std::uint16_t UsualFrequency(std::uint16_t mode) {
    if (mode == kRadioTimer) return kLowestFrequency;
    if (mode == kPowerTimer) return kNoChannelFrequency;
    return 0;
}

// The order of the checks decides which problem is reported. For example, a special row with
// weekdays 0x80 reports WeekdaysOnSpecial, not BadWeekdays.
std::optional<DraftProblem> RowValueProblem(const TimerData& row, CardFileKind kind) {
    const TimerRecord& r = row.record;
    if (r.mode > kPowerTimer || r.playMode > 1 || r.loopMode > 1) return DraftProblem::BadMode;
    if (!IsTime(r.startHour, r.startMinute, r.startSecond) || !IsTime(r.endHour, r.endMinute, r.endSecond)) {
        return DraftProblem::BadTime;
    }
    if (kind != CardFileKind::GeneralSchedule && r.weekdays != 0) return DraftProblem::WeekdaysOnSpecial;
    if ((r.weekdays & ~kWeekdayBits) != 0) return DraftProblem::BadWeekdays;
    if ((r.power & ~kPowerBits) != 0) return DraftProblem::BadPower;
    if ((r.zones & ~kAllZones) != 0) return DraftProblem::BadZones;
    if (r.mode == kMusicTimer && r.frequency != 0) return DraftProblem::ChannelNotRadio;
    if (r.mode == kRadioTimer && !IsChannelFrequency(r.frequency)) return DraftProblem::BadChannel;
    // A power timer may hold either no channel or any list channel.
    if (r.mode == kPowerTimer && r.frequency != kNoChannelFrequency && !IsChannelFrequency(r.frequency)) {
        return DraftProblem::BadChannel;
    }
    // A power or radio row with music is refused here, after the channel checks.
    if (r.mode != kMusicTimer && !row.musicNames.empty()) return DraftProblem::MusicNotMusicTimer;
    if (row.musicNames.size() > kMaxMusicFiles) return DraftProblem::TooManyMusicFiles;
    if (NameTooLong(row)) return DraftProblem::MusicNameTooLong;
    return std::nullopt;
}

}  // namespace core
