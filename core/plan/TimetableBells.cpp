/*
 * Turns a plan timetable into the music timers of one day, plus the amplifier power timer that
 * spans them. TimetableBells asks GenerateBells for each bell of each period on its own. It then
 * drops preparatory bells that fall inside another period and end bells that share their second
 * with a start bell. The rest are sorted by start, and the first pair that clashes is refused. All
 * times are compared as seconds of the day, from 0 to 86399. AmplifierTimer then takes the
 * finished rows and covers them with its margins.
 */
#include "core/plan/TimetableBells.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "core/editing/ProgramDraft.h"
#include "core/editing/RowValues.h"
#include "core/editing/Timetable.h"

namespace core::plan {

namespace {

constexpr long kLastSecond = 24L * 60 * 60 - 1;

// Seconds of the day: 08:05:30 gives (8 * 60 + 5) * 60 + 30 = 29130. TimeOf turns 29130 back into
// 8 hours, 485 % 60 = 5 minutes and 30 seconds.
long Seconds(TimeOfDay t) { return (t.hour * 60L + t.minute) * 60L + t.second; }

TimeOfDay TimeOf(long seconds) {
    return {static_cast<std::uint8_t>(seconds / 3600), static_cast<std::uint8_t>(seconds / 60 % 60),
            static_cast<std::uint8_t>(seconds % 60)};
}

// One bell a period would ring, before the rules between periods are applied.
struct Bell {
    std::size_t period;
    BellKind kind;
    TimerData row;

    long Start() const { return Seconds(StartOf(row.record)); }
    long End() const { return Seconds(EndOf(row.record)); }
};

// The one bell of `use` for `period`, made by the bell generator; an error when it falls
// outside the day.
std::optional<Bell> OneBell(const Plan& plan, const PlanPeriod& period, std::size_t index, BellKind kind,
                            const BellUse& use, CardFileKind fileKind, std::uint32_t weekdays) {
    BellRules rules;
    // Only the rule of the requested kind is filled in here; the other two rules keep their
    // default values.
    BellRule& rule = kind == BellKind::Preparatory ? rules.preparatory
                     : kind == BellKind::Start     ? rules.start
                                                   : rules.end;
    // Every bell name was checked against plan.bells when the plan was read, so this lookup relies
    // on finding it.
    rule = plan.Bell(use.bell)->rule;
    rule.kind = kind;
    rule.enabled = true;
    rule.minutesBefore = use.minutesBefore;
    rule.weekdays = weekdays;
    const Period one{period.name, period.start, period.end, 0, kEveryBell};
    Generated generated = GenerateBells(std::span(&one, 1), rules, fileKind);
    // The caller reports a refusal from the generator as bell-outside-day, naming the period.
    if (generated.refusal) return std::nullopt;
    return Bell{index, kind, std::move(generated.rows.front())};
}

// The span is half-open: a period from 08:00 to 08:45 holds 08:00:00 but not 08:45:00.
bool Inside(const PlanPeriod& period, long at) {
    return Seconds(period.start) <= at && at < Seconds(period.end);
}

bool FallsInsideAnother(const PlanTimetable& timetable, const Bell& bell) {
    for (std::size_t q = 0; q < timetable.periods.size(); ++q) {
        if (q != bell.period && Inside(timetable.periods[q], bell.Start())) return true;
    }
    return false;
}

bool GivesWayToAStart(const std::vector<Bell>& bells, const Bell& end) {
    return std::any_of(bells.begin(), bells.end(),
                       [&](const Bell& b) { return b.kind == BellKind::Start && b.Start() == end.Start(); });
}

// Two bells with the same start second always clash, whatever their zones. Otherwise their ringing
// spans must overlap and share at least one zone bit.
bool AtOnce(const Bell& a, const Bell& b) {
    if (a.Start() == b.Start()) return true;
    return a.Start() < b.End() && b.Start() < a.End() && (a.row.record.zones & b.row.record.zones) != 0;
}

}  // namespace

TimetableRows TimetableBells(const Plan& plan, const PlanTimetable& timetable, CardFileKind kind,
                             std::uint32_t weekdays) {
    TimetableRows result;
    std::vector<Bell> bells;
    for (std::size_t p = 0; p < timetable.periods.size(); ++p) {
        const PlanPeriod& period = timetable.periods[p];
        const std::array<std::pair<BellKind, const std::optional<BellUse>*>, 3> uses = {
            {{BellKind::Preparatory, &period.before},
             {BellKind::Start, &period.startBell},
             {BellKind::End, &period.endBell}}};
        for (const auto& [bellKind, use] : uses) {
            if (!*use) continue;
            auto bell = OneBell(plan, period, p, bellKind, **use, kind, weekdays);
            if (!bell) {
                result.error = PlanError{period.place, "bell-outside-day"};
                return result;
            }
            bells.push_back(std::move(*bell));
        }
    }
    std::vector<Bell> kept;
    for (const Bell& bell : bells) {
        // Both filters look at every generated bell, including bells that are themselves dropped.
        if (bell.kind == BellKind::Preparatory && FallsInsideAnother(timetable, bell)) continue;
        if (bell.kind == BellKind::End && GivesWayToAStart(bells, bell)) continue;
        kept.push_back(bell);
    }
    // The sort is stable, so bells that start together stay in period order, and the error names
    // the earlier period first.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Bell& a, const Bell& b) { return a.Start() < b.Start(); });
    for (std::size_t a = 0; a < kept.size(); ++a) {
        // The list is sorted by start, so once b starts after a's end, no later bell can overlap a
        // either.
        for (std::size_t b = a + 1; b < kept.size() && kept[b].Start() < kept[a].End() + 1; ++b) {
            if (!AtOnce(kept[a], kept[b])) continue;
            const auto& first = timetable.periods[kept[a].period];
            const auto& second = timetable.periods[kept[b].period];
            result.error = PlanError{first.place, "bells-at-once", {second.place}};
            return result;
        }
    }
    for (Bell& bell : kept) result.rows.push_back(std::move(bell.row));
    return result;
}

std::optional<TimerData> AmplifierTimer(const Amplifier& amplifier, const std::vector<TimerData>& rows,
                                        CardFileKind kind, std::uint32_t weekdays) {
    if (rows.empty()) return std::nullopt;
    // Both bounds start from the opposite ends of the day, so the first row narrows both of them.
    long first = kLastSecond, last = 0;
    for (const TimerData& row : rows) {
        first = std::min(first, Seconds(StartOf(row.record)));
        last = std::max(last, Seconds(EndOf(row.record)));
    }
    TimerData timer = NewRow(kind);
    TimerRecord& r = timer.record;
    r.mode = kPowerTimer;
    r.frequency = UsualFrequency(kPowerTimer);
    r.power = amplifier.power;
    r.zones = 0;
    // Only a general schedule carries weekdays; every other program kind gets 0.
    r.weekdays = kind == CardFileKind::GeneralSchedule ? weekdays : 0;
    // The time is clamped to the day. A first bell at 00:05:00 (300 s) with 10 minutes before
    // gives 300 - 600 = -300 seconds, which is kept at 00:00:00.
    const TimeOfDay on = TimeOf(std::max(0L, first - 60L * amplifier.beforeMinutes));
    const TimeOfDay off = TimeOf(std::min(kLastSecond, last + 60L * amplifier.afterMinutes));
    std::tie(r.startHour, r.startMinute, r.startSecond) = std::tuple(on.hour, on.minute, on.second);
    std::tie(r.endHour, r.endMinute, r.endSecond) = std::tuple(off.hour, off.minute, off.second);
    return timer;
}

}  // namespace core::plan
