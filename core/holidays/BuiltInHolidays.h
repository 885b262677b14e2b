#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/holidays/Holidays.h"

namespace core::holidays {

// The years whose holidays are built in (the files of data/holidays), in order.
std::vector<int> BuiltInYears();

// The dataset text built in for `year`; none for a year without one.
std::optional<std::string_view> BuiltInDataset(int year);

// The holidays built in for `year`, as its dataset reads; none for a year without one.
std::optional<HolidayFile> BuiltInHolidays(int year);

}  // namespace core::holidays
