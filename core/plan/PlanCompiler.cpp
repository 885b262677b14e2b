/*
 * Turns a plan into card programs for its year. CompilePlan first checks every timetable's bells,
 * then builds the general program from the base week. Next it walks every day through RingsOn,
 * grouping days into kinds and giving each day that rings differently from the general program a
 * date in the special program of its timetable. Finally it fills those programs' timers and checks
 * the player's limits. A bell error at the first steps stops compilation before any day is sorted.
 */
#include "core/plan/PlanCompiler.h"

#include <algorithm>
#include <functional>

#include "core/plan/TimetableBells.h"

namespace core::plan {

namespace {

// A timetable's bells and the amplifier around them.
TimetableRows ProgramRows(const Plan& plan, const std::string& name, CardFileKind kind,
                          std::uint32_t weekdays) {
    // The name must be one of the plan's timetables, because Timetable's result is dereferenced
    // without a check.
    TimetableRows rows = TimetableBells(plan, *plan.Timetable(name), kind, weekdays);
    if (rows.error || !plan.amplifier) return rows;
    // The power timer is worked out from the bells' rows and appended after them.
    if (auto power = AmplifierTimer(*plan.amplifier, rows.rows, kind, weekdays))
        rows.rows.push_back(std::move(*power));
    return rows;
}

void SortByStart(std::vector<TimerData>& rows) {
    // The sort is stable, so rows with the same start keep their order, such as a power timer
    // after a bell that starts at the same time.
    std::stable_sort(rows.begin(), rows.end(), [](const TimerData& a, const TimerData& b) {
        return StartOf(a.record) < StartOf(b.record);
    });
}

// The general program: each timetable of the week once, with the weekdays that ring it.
std::optional<PlanError> CompileGeneral(const Plan& plan, std::vector<TimerData>& general) {
    std::vector<std::string> done;
    for (std::size_t d = 0; d < plan.week.size(); ++d) {
        const auto& name = plan.week[d];
        if (!name || std::find(done.begin(), done.end(), *name) != done.end()) continue;
        done.push_back(*name);
        // Bit e is set for every weekday e that rings this timetable: a name on weekdays 1 to 5
        // gives 0b111110, which is 62.
        std::uint32_t weekdays = 0;
        for (std::size_t e = 0; e < plan.week.size(); ++e) {
            if (plan.week[e] == name) weekdays |= 1u << e;
        }
        TimetableRows rows = ProgramRows(plan, *name, CardFileKind::GeneralSchedule, weekdays);
        if (rows.error) return rows.error;
        general.insert(general.end(), rows.rows.begin(), rows.rows.end());
    }
    SortByStart(general);
    return std::nullopt;
}

// Every timetable's bells, used or not: a mistake in one is a mistake of the plan.
std::optional<PlanError> CheckEveryTimetable(const Plan& plan) {
    for (const PlanTimetable& timetable : plan.timetables) {
        // Each timetable is tried as a special program with no weekdays, the same way CompilePlan
        // later builds the special programs, so their bell errors are not looked at again there.
        const TimetableRows rows = TimetableBells(plan, timetable, CardFileKind::SpecialSchedule, 0);
        if (rows.error) return rows.error;
    }
    return std::nullopt;
}

bool SameKind(const DayKind& kind, const DayRinging& ringing) {
    return kind.reason == ringing.reason && kind.source == ringing.source &&
           kind.timetable == ringing.timetable;
}

// The kinds of day over the year, and the special programs with their dates.
void SortDays(const Plan& plan, const YearHolidays& holidays, CompiledPlan& compiled) {
    for (const MonthDay day : DaysOfYear(plan.year)) {
        const DayRinging ringing = RingsOn(plan, holidays, day);
        auto kind = std::find_if(compiled.kinds.begin(), compiled.kinds.end(),
                                 [&](const DayKind& k) { return SameKind(k, ringing); });
        if (kind == compiled.kinds.end()) {
            compiled.kinds.push_back(DayKind{ringing.reason, ringing.source, ringing.timetable, 0, {}});
            kind = compiled.kinds.end() - 1;
        }
        ++kind->days;
        // A day that rings what the general program would ring on its weekday needs no list. A
        // silent day whose weekday is also silent in the base week compares equal here too.
        if (ringing.timetable == GeneralOn(plan, day)) continue;
        auto& specials = compiled.specials;
        auto program = std::find_if(specials.begin(), specials.end(), [&](const CompiledProgram& p) {
            return p.timetable == ringing.timetable;
        });
        // Programs are keyed by timetable alone, so all kinds ringing one timetable share a list,
        // and all silent days share one program without timers. Programs come in order of their
        // first day.
        if (program == specials.end()) {
            specials.push_back(CompiledProgram{ringing.timetable, {}, {}});
            program = specials.end() - 1;
        }
        program->dates.push_back({static_cast<std::uint8_t>(day.month), static_cast<std::uint8_t>(day.day)});
        // Every differing day of a kind maps to the program of the kind's one timetable, so this
        // sets the kind's special to that program; a kind whose days all match the general program
        // keeps none.
        kind->special = static_cast<std::size_t>(program - specials.begin());
    }
}

// The kinds of day that ring one of `programs` (none: the general program), as words.
std::vector<std::string> KindsRinging(
    const Plan& plan, const CompiledPlan& compiled,
    const std::function<bool(const std::optional<std::size_t>&)>& programs) {
    std::vector<std::string> names;
    for (const DayKind& kind : compiled.kinds) {
        if (programs(kind.special)) names.push_back(KindName(plan, kind));
    }
    return names;
}

// The first of the player's limits the compiled plan goes past.
std::optional<PlanError> PastLimits(const Plan& plan, const CompiledPlan& compiled) {
    // This check runs first; the kinds it names are those on programs past the sixth.
    if (compiled.specials.size() > kSpecialPrograms) {
        return PlanError{"", "too-many-programs", KindsRinging(plan, compiled, [](const auto& special) {
                             return special && *special >= kSpecialPrograms;
                         })};
    }
    if (compiled.general.size() > kMaxTimers) {
        // The general program holds the week's timetables; its silent days add no timer.
        std::vector<std::string> names;
        for (const DayKind& kind : compiled.kinds) {
            if (!kind.special && kind.timetable) names.push_back(KindName(plan, kind));
        }
        return PlanError{"", "too-many-timers", names};
    }
    for (std::size_t k = 0; k < compiled.specials.size(); ++k) {
        const auto same = [k](const std::optional<std::size_t>& special) { return special == k; };
        if (compiled.specials[k].timers.size() > kMaxTimers)
            return PlanError{"", "too-many-timers", KindsRinging(plan, compiled, same)};
        // kDaysInAList is 365, so a list that would take every day of a leap year is refused.
        if (compiled.specials[k].dates.size() > kDaysInAList)
            return PlanError{"", "too-many-days", KindsRinging(plan, compiled, same)};
    }
    return std::nullopt;
}

}  // namespace

CompiledPlan CompilePlan(const Plan& plan, const YearHolidays& holidays) {
    CompiledPlan compiled;
    compiled.error = CheckEveryTimetable(plan);
    if (!compiled.error) compiled.error = CompileGeneral(plan, compiled.general);
    // After a bell error, no day is sorted, and specials and kinds stay empty.
    if (compiled.error) return compiled;
    SortDays(plan, holidays, compiled);
    for (CompiledProgram& program : compiled.specials) {
        // A silent day's program gets no timers.
        if (!program.timetable) continue;
        // The bell error in rows is not checked here, because CheckEveryTimetable already ran
        // these bells with the same kind and weekdays.
        TimetableRows rows = ProgramRows(plan, *program.timetable, CardFileKind::SpecialSchedule, 0);
        SortByStart(rows.rows);
        program.timers = std::move(rows.rows);
    }
    // Limits are checked only after every program's timers are known, since the timer counts
    // depend on them.
    compiled.error = PastLimits(plan, compiled);
    return compiled;
}

}  // namespace core::plan
