#pragma once

#include <string_view>

#include "core/holidays/Holidays.h"

namespace core::holidays {

// The holidays of an iCalendar text (docs/holidays.md says what is read and what is skipped):
// every all-day VEVENT gives its days, a day off unless its SUMMARY holds "班" (a make-up
// workday). Timed and recurring events, and components other than VEVENT, are skipped and
// counted. The first problem found ends the reading, with its line.
CalendarRead ReadIcs(std::string_view text);

}  // namespace core::holidays
