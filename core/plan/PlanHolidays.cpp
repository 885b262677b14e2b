/*
 * Resolves a plan's holidays rule into its year's days off and make-up workdays, either from the
 * "builtin" dataset or from a calendar file. A relative calendar path is taken from the plan's
 * folder. Each failure is a PlanError at /holidays/calendar whose words explain it. The Off and
 * Work lookups use binary search, so both lists must stay in calendar order.
 */
#include "core/plan/PlanHolidays.h"

#include <algorithm>

#include "core/fs/Path.h"
#include "core/holidays/BuiltInHolidays.h"
#include "core/holidays/HolidayFileReader.h"
#include "core/text/FileErrorText.h"

namespace core::plan {

namespace {

constexpr char kCalendarPlace[] = "/holidays/calendar";
constexpr std::string_view kBuiltIn = "builtin";

// Absolute when it starts with a slash or backslash, or has a drive letter such as "C:".
bool IsAbsolute(const std::string& path) {
    if (!path.empty() && (path[0] == '/' || path[0] == '\\')) return true;
    return path.size() > 1 && path[1] == ':';  // a drive
}

HolidaysRead Refused(std::string problem, std::string words) {
    return {{}, PlanError{kCalendarPlace, std::move(problem), {std::move(words)}}};
}

HolidaysRead DaysOf(const holidays::HolidayFile& file, int year) {
    HolidaysRead read;
    for (const holidays::HolidayDay& day : holidays::DaysOfYear(file, year).days) {
        // Each day of the year goes to the off list or the workday list by its kind.
        auto& list = day.kind == holidays::DayKind::Off ? read.days.off : read.days.work;
        list.push_back({day.month, day.day});
    }
    // A day listed both ways stays only in `off`; the lookup through Off relies on `off` being
    // sorted.
    std::erase_if(read.days.work, [&](MonthDay day) { return read.days.Off(day); });
    return read;
}

}  // namespace

// binary_search needs both lists in calendar order.
bool YearHolidays::Off(MonthDay day) const { return std::binary_search(off.begin(), off.end(), day); }
bool YearHolidays::Work(MonthDay day) const { return std::binary_search(work.begin(), work.end(), day); }

HolidaysRead ReadPlanHolidays(const Plan& plan, FileSystem& fs, const std::string& planFolder) {
    if (!plan.holidays) return {};
    const std::string& calendar = plan.holidays->calendar;
    if (calendar == kBuiltIn) {
        const auto file = holidays::BuiltInHolidays(plan.year);
        if (!file) return Refused("no-built-in-year", std::to_string(plan.year));
        return DaysOf(*file, plan.year);
    }
    const std::string path = IsAbsolute(calendar) ? calendar : JoinPath(planFolder, calendar);
    const auto read = holidays::ReadHolidayFile(fs, path);
    if (!read.ok()) {
        // A failed read without its own file error is reported as a generic error for the path.
        return Refused("calendar-unreadable",
                       FileErrorText(read.error().value_or(FileError(FileErrorCause::Generic, path))));
    }
    if (read->error) return Refused("bad-calendar", holidays::CalendarErrorText(*read->error));
    return DaysOf(read->holidays, plan.year);
}

}  // namespace core::plan
