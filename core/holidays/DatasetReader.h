#pragma once

#include <string_view>

#include "core/holidays/Holidays.h"

namespace core::holidays {

// The holidays of a JSON dataset:
//   {"year": 2027, "days": [{"name": "春节", "date": "2027-02-11", "isOffDay": true}, ...]}
// "isOffDay" false is a make-up workday; "name" may be left out; other fields ("year",
// "source"...) are not read. A syntax error is named by line and column, any other problem by
// the JSON pointer of the value; a key given twice in one object is refused rather than read as
// the last of them.
CalendarRead ReadDataset(std::string_view text);

}  // namespace core::holidays
