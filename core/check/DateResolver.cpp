/*
 * Answers questions about a card that has been read: which special date lists name a day, whether
 * a special program was read with no timers, and which timers run on a weekday.
 */
#include "core/check/DateResolver.h"

#include <algorithm>

#include "core/card/CardFiles.h"

namespace core {

DayPlan ResolveDate(const Card& card, SpecialDate date) {
    DayPlan plan;
    const int lists = ProgramCount(CardFileKind::SpecialDates);
    for (int list = 0; list < lists; ++list) {
        const CardFile& file = card[{CardFileKind::SpecialDates, list}];
        if (file.state != CardFileState::Read) continue;
        // Linear search; each list read whole that holds the date adds its number once, however
        // often the date repeats.
        if (std::find(file.dates.begin(), file.dates.end(), date) != file.dates.end()) {
            plan.specialPrograms.push_back(list);
        }
    }
    return plan;
}

bool RingsNothing(const Card& card, int program) {
    const CardFile& file = card[{CardFileKind::SpecialSchedule, program}];
    return file.state == CardFileState::Read && file.timers.empty();
}

std::vector<int> TimersOnWeekday(std::span<const TimerData> timers, int weekday) {
    std::vector<int> running;
    // Out-of-range weekdays give an empty list. Weekday w tests bit 1<<w, so Tuesday (2) tests 4.
    if (weekday < 0 || weekday > 6) return running;
    for (std::size_t i = 0; i < timers.size(); ++i) {
        if (timers[i].record.weekdays & (1u << weekday)) running.push_back(static_cast<int>(i));
    }
    return running;
}

}  // namespace core
