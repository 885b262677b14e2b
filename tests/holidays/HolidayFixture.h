#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/dates/SpecialDateFile.h"
#include "core/holidays/Holidays.h"

namespace holidaytest {

// The text of a test calendar of tests/holidays/data.
std::string_view Calendar(std::string_view name);

// The days of `kind` as "MM-DD MM-DD ...", in the order given.
std::string DatesText(const std::vector<core::holidays::HolidayDay>& days, core::holidays::DayKind kind);
std::string DatesText(const std::vector<core::SpecialDate>& dates);

// "MM-DD MM-DD ..." back into list dates.
std::vector<core::SpecialDate> DatesOf(std::string_view text);

// Days of one year written as "MM-DD MM-DD ...".
std::vector<core::holidays::HolidayDay> DaysOf(int year, std::string_view off, std::string_view work = {});

// The published arrangements: the days off and the make-up workdays of 2025 and 2026.
struct Published {
    int year;
    const char* off;
    const char* work;
};
inline constexpr Published kPublished[] = {
    {2025,
     "01-01 01-28 01-29 01-30 01-31 02-01 02-02 02-03 02-04 04-04 04-05 04-06 05-01 05-02 05-03 05-04 05-05 "
     "05-31 06-01 06-02 10-01 10-02 10-03 10-04 10-05 10-06 10-07 10-08",
     "01-26 02-08 04-27 09-28 10-11"},
    {2026,
     "01-01 01-02 01-03 02-15 02-16 02-17 02-18 02-19 02-20 02-21 02-22 02-23 04-04 04-05 04-06 05-01 05-02 "
     "05-03 05-04 05-05 06-19 06-20 06-21 09-25 09-26 09-27 10-01 10-02 10-03 10-04 10-05 10-06 10-07",
     "01-04 02-14 02-28 05-09 09-20 10-10"},
};

}  // namespace holidaytest
