/*
 * Takes plan text through the steps the window and the plan commands show. PreparePlan reads the
 * plan, then its holidays, then compiles it, and stops at the first error. BellsOn turns one day's
 * ringing into timers the way they would be written. ChangeLines lists the differences from the
 * current card to a new image, file by file.
 */
#include "core/plan/PlanPreview.h"

#include "core/cardjson/CardCompare.h"
#include "core/cardjson/CardJson.h"
#include "core/cardjson/CompareWords.h"
#include "core/plan/PlanReader.h"
#include "core/plan/TimetableBells.h"

namespace core::plan {

// Each step runs only if the one before succeeded, so after an error the later fields keep their
// defaults.
PreparedPlan PreparePlan(std::string_view text, FileSystem& fs, const std::string& planFolder) {
    PreparedPlan prepared;
    PlanReading read = ReadPlan(text);
    if (read.error) {
        prepared.error = std::move(read.error);
        return prepared;
    }
    prepared.plan = std::move(*read.plan);
    HolidaysRead holidays = ReadPlanHolidays(prepared.plan, fs, planFolder);
    if (holidays.error) {
        prepared.error = std::move(holidays.error);
        return prepared;
    }
    prepared.holidays = std::move(holidays.days);
    prepared.compiled = CompilePlan(prepared.plan, prepared.holidays);
    // A compile error is copied out, but the compiled result is still kept.
    prepared.error = prepared.compiled.error;
    return prepared;
}

// RingsOn decides the day's timetable; a day without one has no timers. Timers are built as for
// special-schedule slot 0, and the amplifier's power timer goes first, since it starts before the
// first bell.
DayBells BellsOn(const Plan& plan, const YearHolidays& holidays, MonthDay day) {
    DayBells bells{RingsOn(plan, holidays, day), {}};
    const PlanTimetable* timetable =
        bells.ringing.timetable ? plan.Timetable(*bells.ringing.timetable) : nullptr;
    if (!timetable) return bells;
    bells.timers = TimetableBells(plan, *timetable, CardFileKind::SpecialSchedule, 0).rows;
    if (plan.amplifier) {
        if (auto power = AmplifierTimer(*plan.amplifier, bells.timers, CardFileKind::SpecialSchedule, 0))
            bells.timers.insert(bells.timers.begin(), std::move(*power));
    }
    return bells;
}

std::vector<std::string> ChangeLines(const cardjson::CardImage& current, const cardjson::CardImage& image,
                                     const cardjson::WordLookup& words) {
    std::vector<std::string> lines;
    for (const CardFileId id : AllCardFiles()) {
        const auto& after = image.files[CardFileIndex(id)];
        const auto& before = current.files[CardFileIndex(id)];
        // Only files present in both images are compared; a file missing on either side adds no
        // lines.
        if (!after || !before) continue;
        const auto compared =
            cardjson::CompareFile(cardjson::FileToJson(*before), cardjson::FileToJson(*after));
        for (std::string& line : cardjson::ComparisonLines(id, compared, words))
            lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace core::plan
