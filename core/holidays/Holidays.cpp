/*
 * Turns calendar errors into sentences through a word lookup and gives per-year views of a holiday
 * file. CalendarErrorText builds an optional place from the pointer or line, plus the problem's
 * sentence, from keys looked up through `word`. HolidaySentence fills "%<n>" marks in those words.
 * DaysOfYear and YearsOf only read the file's days.
 */
#include "core/holidays/Holidays.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "core/text/HolidayTexts.h"

namespace core::holidays {

const char* ProblemKey(CalendarProblem problem) {
    switch (problem) {
    case CalendarProblem::TooLarge: return "too-large";
    case CalendarProblem::BadUtf8: return "bad-utf8";
    case CalendarProblem::NotACalendar: return "not-a-calendar";
    case CalendarProblem::Truncated: return "truncated";
    case CalendarProblem::UnexpectedEnd: return "unexpected-end";
    case CalendarProblem::BadDate: return "bad-date";
    case CalendarProblem::BadDuration: return "bad-duration";
    case CalendarProblem::EndNotAfterStart: return "end-not-after-start";
    case CalendarProblem::SpanTooLong: return "span-too-long";
    case CalendarProblem::TooManyDays: return "too-many-days";
    case CalendarProblem::BadJson: return "bad-json";
    case CalendarProblem::RepeatedKey: return "repeated-key";
    case CalendarProblem::MissingField: return "missing-field";
    // WrongType falls out to the final return, as does any value outside the listed cases.
    case CalendarProblem::WrongType: break;
    }
    return "wrong-type";
}

std::string ChineseHolidayWord(std::string_view key) { return std::string(HolidayWord(key)); }

// Values fill marks numbered from 1, in the order given. Only the first occurrence of each mark is
// replaced, and a word without the mark leaves that value unused.
std::string HolidaySentence(std::string_view key, std::initializer_list<std::string> values,
                            const HolidayWordLookup& word) {
    std::string out = word(key);
    int n = 1;
    for (const std::string& value : values) {
        const std::string mark = "%" + std::to_string(n++);
        if (const auto at = out.find(mark); at != std::string::npos) out.replace(at, mark.size(), value);
    }
    return out;
}

std::string CalendarErrorText(const CalendarError& error, const HolidayWordLookup& word) {
    std::string place;
    // The pointer wins over the line. A column is set only for JSON syntax errors. A whole-file
    // problem gets no place at all.
    if (!error.pointer.empty()) place = error.pointer;
    else if (error.column > 0) place = HolidaySentence("place.line-column", {std::to_string(error.line), std::to_string(error.column)}, word);
    else if (error.line > 0) place = HolidaySentence("place.line", {std::to_string(error.line)}, word);
    const std::string sentence =
        HolidaySentence(std::string("problem.") + ProblemKey(error.problem), {std::to_string(kMaxCalendarBytes)}, word);
    return place.empty() ? sentence : HolidaySentence("place.sentence", {place, sentence}, word);
}

YearDays DaysOfYear(const HolidayFile& file, int year) {
    YearDays out;
    out.year = year;
    for (const HolidayDay& day : file.days) {
        // Days of other years are only counted in leftOut.
        if (day.year == year) out.days.push_back(day);
        else ++out.leftOut;
    }
    const auto key = [](const HolidayDay& d) { return std::tuple(d.month, d.day, d.kind); };
    // Sorting is by month, day and kind. The stable sort keeps file order among equal keys, so
    // unique keeps the first entry and its name. For example, two Off entries for 10-01 become
    // one, while an Off and a Work on the same day both stay, with Off first.
    std::stable_sort(out.days.begin(), out.days.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    const auto repeated = std::unique(out.days.begin(), out.days.end(),
                                      [&](const auto& a, const auto& b) { return key(a) == key(b); });
    out.days.erase(repeated, out.days.end());
    return out;
}

std::vector<int> YearsOf(const HolidayFile& file) {
    std::vector<int> years;
    // Sorted, each year once. A file with no days gives none.
    for (const HolidayDay& day : file.days) years.push_back(day.year);
    std::sort(years.begin(), years.end());
    years.erase(std::unique(years.begin(), years.end()), years.end());
    return years;
}

}  // namespace core::holidays
