// The findings that one timer shows on its own.
#include <algorithm>

#include "core/check/CheckSteps.h"
#include "core/check/TimerFacts.h"
#include "core/text/Utf.h"

namespace core::check {

namespace {

constexpr std::uint16_t kChannels = 206;
constexpr std::uint16_t kChannelStep = 10;

// Channels run from kLowestFrequency in steps of 10, index 0 to 205. kLowestFrequency + 2050 is
// index 205 and passes; + 2060 is index 206 and fails. The first test keeps the subtraction from
// going negative.
bool IsChannel(std::uint16_t frequency) {
    return frequency >= kLowestFrequency && (frequency - kLowestFrequency) % kChannelStep == 0 &&
           (frequency - kLowestFrequency) / kChannelStep < kChannels;
}

// The fields are unsigned, so only the upper bounds need checking.
bool IsTime(std::uint8_t hour, std::uint8_t minute, std::uint8_t second) {
    return hour <= 23 && minute <= 59 && second <= 59;
}

// A bad value is an impossible clock time, a mode above kPowerTimer, a play or loop mode above 1,
// or a radio timer off the channel list.
bool HasBadValue(const TimerRecord& r) {
    return !IsTime(r.startHour, r.startMinute, r.startSecond) ||
           !IsTime(r.endHour, r.endMinute, r.endSecond) || r.mode > kPowerTimer || r.playMode > 1 ||
           r.loopMode > 1 || (r.mode == kRadioTimer && !IsChannel(r.frequency));
}

// The music the player looks for on the SD card and that the card's folder does not hold, each
// named once, in the timer's order.
std::vector<std::string> MissingMusic(const TimerData& timer, const FolderNames& names) {
    // Only external music is looked up in the folder. Any other source gives an empty list and so
    // no missing-music finding.
    std::vector<std::string> missing;
    if (timer.source != MusicSource::External) return missing;
    for (const std::u16string& name : timer.musicNames) {
        std::string utf8 = LooseUtf8Of(name);
        // The folder lookup uses the UTF-16 name, but repeats are removed by the UTF-8 text that
        // the finding shows.
        if (!names.Contains(name) && std::find(missing.begin(), missing.end(), utf8) == missing.end())
            missing.push_back(std::move(utf8));
    }
    return missing;
}

}  // namespace

void CheckTimers(const CardFile& file, const FolderNames& names, FindingList& out) {
    for (std::size_t i = 0; i < file.timers.size(); ++i) {
        const TimerData& timer = file.timers[i];
        const TimerRecord& r = timer.record;
        const int number = static_cast<int>(i) + 1;
        // Sets the timer number right away, before any other Add on the same file, so the
        // reference from Add is still good.
        const auto add = [&](Kind kind) { out.Add(file.id, kind).timer = number; };

        // An end equal to the start also counts.
        if (EndOf(r) <= StartOf(r)) add(kEndNotAfterStart);
        if (DaysOf(file.id.kind, r) == 0) add(kNoWeekday);
        // Bits outside kAllZones do not count as zones. Timers that do not play in zones are not
        // checked.
        if (PlaysInZones(r) && (r.zones & kAllZones) == 0) add(kNoZone);
        // With no names, MissingMusic finds nothing, so such a timer gets no-music but never
        // missing-music.
        if (r.mode == kMusicTimer && timer.musicNames.empty()) add(kNoMusic);
        if (r.mode == kMusicTimer) {
            if (auto missing = MissingMusic(timer, names); !missing.empty()) {
                Finding& finding = out.Add(file.id, kMissingMusic);
                finding.timer = number;
                finding.subjects = std::move(missing);
            }
        }
        if (HasBadValue(r)) add(kBadValue);
    }
}

}  // namespace core::check
