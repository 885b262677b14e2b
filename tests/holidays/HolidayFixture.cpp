/*
 * Test helpers that turn "MM-DD MM-DD ..." text into special-list dates and back, look up a test
 * calendar by name and build one year's holiday days from two such texts. DatesOf and DatesText
 * round-trip the same format, so a test can write a list, an expectation and a result alike.
 */
#include "tests/holidays/HolidayFixture.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "core/check/Finding.h"
#include "tests/holidays/TestCalendars.h"

namespace holidaytest {

using core::SpecialDate;
using core::holidays::DayKind;
using core::holidays::HolidayDay;

// A name matching no test calendar throws, so a misspelled name fails the test loudly instead of
// reading as empty.
std::string_view Calendar(std::string_view name) {
    for (const auto& file : TestCalendars()) {
        if (file.name == name) return file.text;
    }
    throw std::invalid_argument("no test calendar " + std::string(name));
}

std::string DatesText(const std::vector<SpecialDate>& dates) {
    std::string text;
    // A space goes only between dates, so an empty vector gives "".
    for (const SpecialDate date : dates) text += (text.empty() ? "" : " ") + core::DateText(date);
    return text;
}

std::string DatesText(const std::vector<HolidayDay>& days, DayKind kind) {
    std::vector<SpecialDate> dates;
    for (const HolidayDay& day : days) {
        // Only days of the kind asked for are taken, in their given order.
        if (day.kind == kind) dates.push_back({static_cast<std::uint8_t>(day.month), static_cast<std::uint8_t>(day.day)});
    }
    return DatesText(dates);
}

std::vector<SpecialDate> DatesOf(std::string_view text) {
    std::vector<SpecialDate> dates;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        unsigned month = 0, day = 0;
        // A word sscanf cannot read leaves month or day at 0.
        std::sscanf(word.c_str(), "%u-%u", &month, &day);
        dates.push_back({static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day)});
    }
    return dates;
}

std::vector<HolidayDay> DaysOf(int year, std::string_view off, std::string_view work) {
    std::vector<HolidayDay> days;
    // Days off come first, then workdays, each in text order, all unnamed: DaysOf(2026, "01-01",
    // "01-04") gives Off 01-01 then Work 01-04.
    for (const auto& [text, kind] : {std::pair(off, DayKind::Off), std::pair(work, DayKind::Work)}) {
        for (const SpecialDate date : DatesOf(text)) days.push_back({year, date.month, date.day, "", kind});
    }
    return days;
}

}  // namespace holidaytest
