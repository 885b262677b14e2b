/*
 * Decides, for each day of the plan's year, which timetable rings and why. RingsOn tries a listed
 * entry first, then a day off, then a make-up workday, then the weekday in the day's season or
 * base week. GeneralOn gives what the general program alone would ring on that day, so the
 * compiler can tell which days need a special list.
 */
#include "core/plan/DayRule.h"

#include "core/holidays/CivilDate.h"

namespace core::plan {

namespace {

// The season holding `day`, the first of those that do.
std::optional<std::size_t> SeasonOf(const Plan& plan, MonthDay day) {
    // Seasons are tried in document order, so where two seasons overlap the earlier one wins.
    for (std::size_t k = 0; k < plan.seasons.size(); ++k) {
        if (InRange(plan.seasons[k].from, plan.seasons[k].to, day)) return k;
    }
    return std::nullopt;
}

// Returns the first entry with a range holding the day; the plan reader refuses a day named twice,
// so at most one entry can match.
std::optional<std::size_t> EntryOf(const Plan& plan, MonthDay day) {
    for (std::size_t k = 0; k < plan.days.size(); ++k) {
        for (const DayRange& range : plan.days[k].dates) {
            if (InRange(range.from, range.to, day)) return k;
        }
    }
    return std::nullopt;
}

}  // namespace

int WeekdayOf(int year, MonthDay day) {
    // Sakamoto's method.
    static constexpr int kMonthOffset[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so the leap day added by y / 4 - y / 100 +
    // y / 400 takes effect only from March.
    const int y = day.month < 3 ? year - 1 : year;
    return (y + y / 4 - y / 100 + y / 400 + kMonthOffset[day.month - 1] + day.day) % 7;
}

DayRinging RingsOn(const Plan& plan, const YearHolidays& holidays, MonthDay day) {
    if (const auto entry = EntryOf(plan, day))
        return {DayReason::Listed, *entry, plan.days[*entry].timetable};
    const bool off = holidays.Off(day);
    // A day off counts only when the plan has a holiday rule; without one, the day falls through
    // to the season or week.
    if (off && plan.holidays) return {DayReason::DayOff, 0, plan.holidays->daysOff};
    const auto season = SeasonOf(plan, day);
    const Week& week = season ? plan.seasons[*season].week : plan.week;
    // A make-up workday rings the chosen weekday's timetable from the day's own season: with
    // workdays 1, it rings week[1] whatever weekday it falls on.
    if (holidays.Work(day) && plan.holidays && plan.holidays->workdays) {
        return {DayReason::MakeUpWorkday, 0, week[static_cast<std::size_t>(*plan.holidays->workdays)]};
    }
    const auto weekday = static_cast<std::size_t>(WeekdayOf(plan.year, day));
    if (season) return {DayReason::Season, *season, week[weekday]};
    return {DayReason::Week, 0, week[weekday]};
}

const std::optional<std::string>& GeneralOn(const Plan& plan, MonthDay day) {
    return plan.week[static_cast<std::size_t>(WeekdayOf(plan.year, day))];
}

std::vector<MonthDay> DaysOfYear(int year) {
    std::vector<MonthDay> days;
    for (holidays::CivilDate date{year, 1, 1}; date.year == year; date = holidays::NextDay(date))
        days.push_back({date.month, date.day});
    return days;
}

}  // namespace core::plan
