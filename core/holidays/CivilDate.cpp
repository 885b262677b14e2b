/*
 * Gregorian date helpers: month lengths, the following day, and a strict parser for "YYYYMMDD" or
 * "YYYY-MM-DD".
 */
#include "core/holidays/CivilDate.h"

namespace core::holidays {

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian leap rule: 2024 and 2000 are leap years, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month must be 1 to 12, because it indexes kDays unchecked.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Rolls over the month and the year: 2025-12-31 gives 2026-01-01.
CivilDate NextDay(CivilDate date) {
    if (date.day < DaysInMonth(date.year, date.month)) return {date.year, date.month, date.day + 1};
    if (date.month < 12) return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}

namespace {

// The digits of text[at, at + count) as a number; none when one is no digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    // Only called after ParseDate has checked the length, so k stays inside the text.
    for (std::size_t k = at; k < at + count; ++k) {
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
        value = value * 10 + (text[k] - '0');
    }
    return value;
}

}  // namespace

std::optional<CivilDate> ParseDate(std::string_view text, bool separator) {
    const std::size_t gap = separator ? 1 : 0;
    // With separator the text is 10 characters, otherwise 8. Any other length is refused.
    if (text.size() != 8 + 2 * gap) return std::nullopt;
    if (separator && (text[4] != '-' || text[7] != '-')) return std::nullopt;
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 4 + gap, 2);
    const auto day = Digits(text, 6 + 2 * gap, 2);
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12) return std::nullopt;
    // Days are checked against the real month length, so "2026-02-29" gives none while
    // "2024-02-29" parses.
    if (*day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    return CivilDate{*year, *month, *day};
}

}  // namespace core::holidays
