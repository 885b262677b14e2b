#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fs/FileSystem.h"
#include "core/plan/PlanDocument.h"

namespace core::plan {

// The days off and the make-up workdays of the plan's year, each in calendar order.
struct YearHolidays {
    std::vector<MonthDay> off;
    std::vector<MonthDay> work;

    bool Off(MonthDay day) const;
    bool Work(MonthDay day) const;
};

struct HolidaysRead {
    YearHolidays days;
    std::optional<PlanError> error;  // at /holidays/calendar
};

// The holidays of the plan's year, read as the holiday import reads them: the built-in dataset,
// or the calendar file (a relative path from `planFolder`) through `fs`. A plan without
// holidays has none. A day that is both off and worked is off.
HolidaysRead ReadPlanHolidays(const Plan& plan, FileSystem& fs, const std::string& planFolder);

}  // namespace core::plan
