/*
 * Looks up the data files compiled into the program, which are named by year. It lists their
 * years, finds one year's text by a linear scan, and reads that text into holidays.
 */
#include "core/holidays/BuiltInHolidays.h"

#include <charconv>

#include "core/holidays/EmbeddedFile.h"
#include "core/holidays/DatasetReader.h"

namespace core::holidays {

namespace {

// A built-in file is named by its year, "2026.json" (the build sees to it).
int YearOf(const EmbeddedFile& file) {
    int year = 0;
    // from_chars takes the leading digits and stops at the '.', so "2026.json" gives 2026. A name
    // with no leading digit leaves 0.
    std::from_chars(file.name.data(), file.name.data() + file.name.size(), year);
    return year;
}

}  // namespace

std::vector<int> BuiltInYears() {
    std::vector<int> years;
    for (const EmbeddedFile& file : BuiltInFiles()) years.push_back(YearOf(file));
    return years;
}

std::optional<std::string_view> BuiltInDataset(int year) {
    for (const EmbeddedFile& file : BuiltInFiles()) {
        if (YearOf(file) == year) return file.text;
    }
    return std::nullopt;
}

std::optional<HolidayFile> BuiltInHolidays(int year) {
    const auto text = BuiltInDataset(year);
    if (!text) return std::nullopt;
    CalendarRead read = ReadDataset(*text);
    // A built-in text that fails to read gives none, just like a missing year.
    if (read.error) return std::nullopt;
    return std::move(read.holidays);
}

}  // namespace core::holidays
