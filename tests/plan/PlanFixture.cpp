/*
 * Supplies plans to the plan tests: the reference school from the embedded test plans, and the
 * small plan as JSON. Wrappers read and compile these plans, turn any mistake into a failed
 * expectation and still return a value. Timers are printed one per line, so expected programs
 * compare as plain text.
 */
#include "tests/plan/PlanFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/plan/PlanReader.h"
#include "core/plan/PlanWords.h"
#include "core/text/Utf.h"
#include "tests/plan/TestPlans.h"

namespace plantest {

// Finds school.json among TestPlans(). If it is absent, an empty view comes back, which School()
// cannot parse.
std::string_view SchoolText() {
    for (const auto& file : TestPlans()) {
        if (file.name == "school.json") return file.text;
    }
    return {};
}

Json School() { return Json::parse(SchoolText()); }

Json Small() {
    return Json::parse(R"({
      "format": "tavrel-plan", "version": 1, "year": 2026, "general": "SCH01",
      "bells": {"铃": {"music": ["bell.mp3"], "zones": [1, 2], "seconds": 20}},
      "timetables": {"课": {"start-bell": "铃", "end-bell": "铃",
                            "periods": [{"name": "第一节", "start": "08:00", "end": "08:45"}]}},
      "week": {"sun": null, "mon": "课", "tue": "课", "wed": "课", "thu": "课", "fri": "课", "sat": null}
    })");
}

core::plan::Plan PlanOf(const Json& json) {
    // The JSON is dumped and read as text, so every plan passes through the same reader as a file.
    // The failure message is built only when the expectation fails, when the error is present.
    const auto read = core::plan::ReadPlan(json.dump());
    EXPECT_FALSE(read.error) << core::plan::PlanErrorText(*read.error);
    return read.plan.value_or(core::plan::Plan{});
}

core::plan::CompiledPlan Compiled(const core::plan::Plan& plan, const core::plan::YearHolidays& holidays) {
    core::plan::CompiledPlan compiled = core::plan::CompilePlan(plan, holidays);
    EXPECT_FALSE(compiled.error) << core::plan::PlanErrorText(*compiled.error);
    return compiled;
}

std::string RowText(const core::TimerData& row) {
    const core::TimerRecord& r = row.record;
    // Times are zero-padded, e.g. "08:00:00-08:00:20 bell.mp3", and each music name follows after
    // a space.
    char times[32];
    std::snprintf(times, sizeof times, "%02u:%02u:%02u-%02u:%02u:%02u", r.startHour, r.startMinute, r.startSecond,
                  r.endHour, r.endMinute, r.endSecond);
    std::string text = times;
    if (r.mode == core::kPowerTimer) return text + " power";
    for (const std::u16string& name : row.musicNames) text += " " + core::LooseUtf8Of(name);
    return text;
}

// Every row, the last included, ends with a newline.
std::string RowsText(const std::vector<core::TimerData>& rows) {
    std::string text;
    for (const core::TimerData& row : rows) text += RowText(row) + "\n";
    return text;
}

}  // namespace plantest
