/*
 * Tests month-days against inclusive ranges that may wrap the year's end, and finds a plan's
 * timetable or bell by name, giving the first match or null.
 */
#include "core/plan/PlanDocument.h"

#include <algorithm>

namespace core::plan {

bool InRange(MonthDay from, MonthDay to, MonthDay day) {
    if (from <= to) return from <= day && day <= to;
    // Wrapped, as 10-08 to 04-30: 12-25 and 03-01 both pass.
    return from <= day || day <= to;
}

namespace {

template <class Named>
const Named* Find(const std::vector<Named>& all, std::string_view name) {
    const auto found = std::find_if(all.begin(), all.end(), [&](const Named& n) { return n.name == name; });
    return found == all.end() ? nullptr : &*found;
}

}  // namespace

const PlanTimetable* Plan::Timetable(std::string_view name) const { return Find(timetables, name); }
const NamedBell* Plan::Bell(std::string_view name) const { return Find(bells, name); }

}  // namespace core::plan
