#include "core/holidays/BuiltInHolidays.h"

#include "core/holidays/BuiltInData.h"
#include "core/holidays/DatasetReader.h"

namespace core::holidays {

std::vector<int> BuiltInYears() {
    std::vector<int> years;
    for (const BuiltInFile& file : BuiltInFiles()) years.push_back(file.year);
    return years;
}

std::optional<std::string_view> BuiltInDataset(int year) {
    for (const BuiltInFile& file : BuiltInFiles()) {
        if (file.year == year) return file.text;
    }
    return std::nullopt;
}

std::optional<HolidayFile> BuiltInHolidays(int year) {
    const auto text = BuiltInDataset(year);
    if (!text) return std::nullopt;
    CalendarRead read = ReadDataset(*text);
    if (read.error) return std::nullopt;
    return std::move(read.holidays);
}

}  // namespace core::holidays
