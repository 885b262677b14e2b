// The days of a plan: the week, the seasons, the holidays' rule and the explicit days.
#include <algorithm>
#include <map>

#include "core/cardjson/Names.h"
#include "core/holidays/CivilDate.h"
#include "core/plan/PlanJson.h"

namespace core::plan::json {

namespace {

// Returns true for an empty text too; ParseMonthDay only passes it texts of fixed length.
bool Digits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "MM-DD", a day of the plan's year.
std::optional<MonthDay> ParseMonthDay(std::string_view text, int year) {
    // The text must be exactly two digits, a dash and two digits, so "3-05" or "03/05" is refused
    // before any number is read.
    if (text.size() != 5 || text[2] != '-' || !Digits(text.substr(0, 2)) || !Digits(text.substr(3)))
        return std::nullopt;
    const MonthDay day{(text[0] - '0') * 10 + (text[1] - '0'), (text[3] - '0') * 10 + (text[4] - '0')};
    // The day is checked against the plan's own year, so "02-29" passes only when that year is a
    // leap year.
    if (day.month < 1 || day.month > 12 || day.day < 1 || day.day > holidays::DaysInMonth(year, day.month))
        return std::nullopt;
    return day;
}

MonthDay MonthDayFromJson(const Json& value, const Place& at, int year) {
    const auto day = ParseMonthDay(Text(value, at), year);
    if (!day) Fail(at, "bad-date");
    return *day;
}

// "MM-DD" or "MM-DD..MM-DD".
DayRange RangeFromJson(const Json& value, const Place& at, int year) {
    const std::string& text = Text(value, at);
    // Without "..", the whole text is the start and the end is the same day; "MM-DD.." leaves an
    // empty end, which fails to parse.
    const std::size_t dots = text.find("..");
    const auto from = ParseMonthDay(std::string_view(text).substr(0, dots), year);
    const auto to =
        dots == std::string::npos ? from : ParseMonthDay(std::string_view(text).substr(dots + 2), year);
    if (!from || !to) Fail(at, "bad-date");
    return {*from, *to};
}

// Every day of a range, in order, across the year's end when it wraps.
std::vector<MonthDay> DaysOf(const DayRange& range, int year) {
    std::vector<MonthDay> days;
    holidays::CivilDate date{year, range.from.month, range.from.day};
    while (true) {
        const MonthDay day{date.month, date.day};
        days.push_back(day);
        // The end is always a valid day of the year, so it is reached within 366 steps; the size
        // check caps the walk.
        if (day == range.to || days.size() > 366) break;
        date = holidays::NextDay(date);
        // Stepping past 12-31 goes back to 01-01 of the same year, so "12-30..01-02" gives 12-30,
        // 12-31, 01-01 and 01-02.
        if (date.year != year) date = {year, 1, 1};
    }
    return days;
}

Season SeasonFromJson(const Json& value, const Place& at, const Plan& plan) {
    // Only these keys are allowed; name is optional, and the rest are required.
    ObjectWith(value, at, {"name", "from", "to", "week"});
    Season season;
    if (const auto found = value.find("name"); found != value.end()) season.name = Text(*found, at / "name");
    season.from = MonthDayFromJson(Required(value, at, "from"), at / "from", plan.year);
    season.to = MonthDayFromJson(Required(value, at, "to"), at / "to", plan.year);
    season.week = WeekFromJson(Required(value, at, "week"), at / "week", plan);
    return season;
}

}  // namespace

Week WeekFromJson(const Json& value, const Place& at, const Plan& plan) {
    // The weekday names come from the card's weekday table, so week[d] follows that table's order.
    const auto days = cardjson::WeekdayBits();
    if (!value.is_object()) Fail(at, "wrong-type");
    // Any key that is not a weekday name is refused, and the loop below requires every weekday to
    // be present.
    for (const auto& [key, day] : value.items()) {
        if (!cardjson::ValueOf(days, key)) Fail(at / key, "unknown-field");
    }
    Week week;
    for (std::size_t d = 0; d < week.size(); ++d) {
        const std::string_view key = days[d].name;
        week[d] = TimetableOrNull(Required(value, at, key), at / key, plan);
    }
    return week;
}

void ReadSeasons(const Json& value, const Place& at, Plan& plan) {
    // At most 366 seasons are accepted. Their order is kept, and the first season holding a day
    // decides what that day rings.
    const Json& seasons = cardjson::Array(value, at, 366, "out-of-range");
    for (std::size_t k = 0; k < seasons.size(); ++k)
        plan.seasons.push_back(SeasonFromJson(seasons[k], at / k, plan));
}

void ReadHolidayRule(const Json& value, const Place& at, Plan& plan) {
    ObjectWith(value, at, {"calendar", "days-off", "workdays"});
    HolidayRule rule;
    rule.calendar = Text(Required(value, at, "calendar"), at / "calendar");
    // An empty calendar name is refused.
    if (rule.calendar.empty()) Fail(at / "calendar", "out-of-range");
    if (const auto found = value.find("days-off"); found != value.end())
        rule.daysOff = TimetableOrNull(*found, at / "days-off", plan);
    // Both days-off and workdays may be left out; a null workdays is treated as left out, leaving
    // the rule with no make-up weekday.
    if (const auto found = value.find("workdays"); found != value.end() && !found->is_null())
        rule.workdays = WeekdayFromJson(*found, at / "workdays");
    plan.holidays = std::move(rule);
}

void ReadDays(const Json& value, const Place& at, Plan& plan) {
    const Json& entries = cardjson::Array(value, at, 366, "out-of-range");
    std::map<MonthDay, std::string> claimed;  // each day, and the place that named it first
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const Place place = at / k;
        const Json& entry = entries[k];
        ObjectWith(entry, place, {"name", "dates", "timetable"});
        DayEntry day;
        if (const auto found = entry.find("name"); found != entry.end())
            day.name = Text(*found, place / "name");
        const Json& dates =
            cardjson::Array(Required(entry, place, "dates"), place / "dates", 366, "out-of-range");
        for (std::size_t d = 0; d < dates.size(); ++d) {
            const Place datePlace = place / "dates" / d;
            const DayRange range = RangeFromJson(dates[d], datePlace, plan.year);
            for (const MonthDay one : DaysOf(range, plan.year)) {
                // Days are claimed one by one across every entry, so overlapping ranges fail even
                // inside a single entry, and the error names the first place that claimed the day.
                const auto [it, added] = claimed.emplace(one, datePlace.pointer());
                if (!added) FailNaming(datePlace, "day-in-two-entries", {it->second});
            }
            // The range is stored as written, not as its list of days.
            day.dates.push_back(range);
        }
        day.timetable = TimetableOrNull(Required(entry, place, "timetable"), place / "timetable", plan);
        plan.days.push_back(std::move(day));
    }
}

}  // namespace core::plan::json
