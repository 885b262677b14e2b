#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core::holidays {

// A day off (a public holiday) or a make-up workday (调休上班: a Saturday or Sunday that is
// worked and must ring the weekday bells).
enum class DayKind { Off, Work };

// One day of a holiday calendar.
struct HolidayDay {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to the length of the month
    std::string name;
    DayKind kind = DayKind::Off;

    bool operator==(const HolidayDay&) const = default;
};

// The holidays a calendar file holds, in the file's order: every day of every event, an event
// of several days given as its days.
struct HolidayFile {
    std::vector<HolidayDay> days;
    // Events that are no holidays: timed or recurring events, and other components (a to-do,
    // a time zone...).
    std::size_t skippedEvents = 0;
};

// The largest calendar file read: a year's calendar is a few kilobytes.
inline constexpr std::uint64_t kMaxCalendarBytes = std::uint64_t{4} << 20;
// The most days a file may give, and one event may span: no holiday lasts a year, and the
// limits keep a hostile file from filling memory with days.
inline constexpr std::size_t kMaxCalendarDays = 100000;
inline constexpr int kMaxEventDays = 366;

// What can be wrong with a calendar file.
enum class CalendarProblem {
    TooLarge,          // over kMaxCalendarBytes: not read at all
    BadUtf8,           // a byte sequence that is no UTF-8
    NotACalendar,      // neither an iCalendar (no BEGIN:VCALENDAR) nor a dataset
    Truncated,         // a component begun and never ended
    UnexpectedEnd,     // an END that closes no open component
    BadDate,           // not of the form YYYYMMDD (YYYY-MM-DD in a dataset), or no such day
    BadDuration,       // an all-day duration other than P<n>D or P<n>W
    EndNotAfterStart,  // DTEND on or before DTSTART, or a duration of no days
    SpanTooLong,       // an event of more than kMaxEventDays days
    TooManyDays,       // more than kMaxCalendarDays days in the file
    BadJson,           // a dataset that is not JSON
    RepeatedKey,       // a dataset object with a key given twice
    MissingField,      // a dataset without "days", or a day without "date" or "isOffDay"
    WrongType,         // a dataset value of the wrong type
};

// Where and what: the line (and in JSON text the column) counted from 1, 0 when the problem is
// the whole file; in a dataset, the JSON pointer of the value ("/days/3/date") when known.
struct CalendarError {
    CalendarProblem problem = CalendarProblem::NotACalendar;
    int line = 0;
    int column = 0;
    std::string pointer;

    bool operator==(const CalendarError&) const = default;
};

// A problem on a line of the file (0: the whole file).
inline CalendarError ErrorAt(CalendarProblem problem, int line = 0) { return {problem, line, 0, {}}; }

// A file read: its holidays, or what is wrong with it (then no days at all).
struct CalendarRead {
    HolidayFile holidays;
    std::optional<CalendarError> error;
};

// "too-large", "bad-utf8", "not-a-calendar"...: the problem's key, as its text is found by
// (HolidayWord("problem." + key)).
const char* ProblemKey(CalendarProblem problem);

// How the words of the holiday import are said: by default as the command line says them, in
// Chinese (core::HolidayWord); the window passes its translation of the same keys.
using HolidayWordLookup = std::function<std::string(std::string_view key)>;
std::string ChineseHolidayWord(std::string_view key);

// The word of `key` with each "%<n>" in it replaced by values[n - 1].
std::string HolidaySentence(std::string_view key, std::initializer_list<std::string> values,
                            const HolidayWordLookup& word = ChineseHolidayWord);

// The error in one sentence: "第 3 行：日期无效，或者日历上没有这一天。",
// "/days/2/date：...", "第 1 行第 9 列：不是有效的JSON。".
std::string CalendarErrorText(const CalendarError& error, const HolidayWordLookup& word = ChineseHolidayWord);

// The days of one year, in calendar order, each day and kind once; `leftOut` counts the days
// of the file in other years.
struct YearDays {
    int year = 0;
    std::vector<HolidayDay> days;
    std::size_t leftOut = 0;
};
YearDays DaysOfYear(const HolidayFile& file, int year);

// The years the file has days in, in order.
std::vector<int> YearsOf(const HolidayFile& file);

}  // namespace core::holidays
