#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/card/Card.h"
#include "core/check/Finding.h"
#include "core/holidays/Holidays.h"

namespace core::holidays {

// The date lists of `card` against a year's holidays: in the off list (0 to 5),
// "holiday-not-listed" for each day off missing from it and "listed-not-holiday" for each date
// it holds that is no day off; in the work list, if any, "workday-not-listed" and
// "listed-not-workday" for the make-up workdays. A list that is damaged or could not be read
// gives none (the card check reports it). Sorted by list, then date, then code, as CheckCard sorts.
std::vector<Finding> CheckAgainstCalendar(const Card& card, std::span<const HolidayDay> days, int offList,
                                          std::optional<int> workList = std::nullopt);

}  // namespace core::holidays
