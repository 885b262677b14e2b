// The bells and the timetables of a plan.
#include <algorithm>

#include "core/cardjson/BellRulesJson.h"
#include "core/editing/TableText.h"
#include "core/plan/PlanJson.h"

namespace core::plan::json {

namespace {

// The most minutes a preparatory bell may ring ahead of its period. It is one less than the 1440
// minutes of a day, and it is the upper bound given to cardjson::Number, so the later cast to int
// cannot overflow.
constexpr std::uint64_t kMostMinutesBefore = 24 * 60 - 1;

// "H:MM", "HH:MM" or "HH:MM:SS" of a day.
TimeOfDay TimeFromJson(const Json& value, const Place& at) {
    const std::string& text = Text(value, at);
    const auto time = ReadTimeOfDay(text);
    // ReadTimeOfDay alone decides the value. The colon test also rejects any text it would accept
    // without a colon, so every time in a plan is written with one.
    if (!time || text.find(':') == std::string::npos) Fail(at, "bad-time");
    return *time;
}

// A bell is known only once ReadBells has pushed it into plan.bells. ReadBells must therefore run
// before ReadTimetables, or every bell name a timetable uses fails as unknown-bell.
bool KnownBell(const Plan& plan, std::string_view name) { return plan.Bell(name) != nullptr; }

// A bell by name, or null for none.
std::optional<BellUse> BellOrNull(const Json& value, const Place& at, const Plan& plan) {
    const auto name = NameOrNull(
        value, at, [&](std::string_view n) { return KnownBell(plan, n); }, "unknown-bell");
    // A JSON null gives no bell. Otherwise this is a start or end bell, which rings at its
    // period's own time, so its lead is 0 minutes.
    if (!name) return std::nullopt;
    return BellUse{*name, 0};
}

// {"bell": ..., "minutes": ...}, or null for none.
std::optional<BellUse> BeforeOrNull(const Json& value, const Place& at, const Plan& plan) {
    if (value.is_null()) return std::nullopt;
    ObjectWith(value, at, {"bell", "minutes"});
    auto use = BellOrNull(Required(value, at, "bell"), at / "bell", plan);
    // Inside a before object the bell may not be null. A whole before that is null means no
    // preparatory bell, but a before whose bell is null is wrong-type.
    if (!use) Fail(at / "bell", "wrong-type");
    use->minutesBefore = static_cast<int>(
        cardjson::Number(Required(value, at, "minutes"), at / "minutes", kMostMinutesBefore));
    return use;
}

// The three bells a timetable or a period names, each by its key.
struct BellKeys {
    std::optional<BellUse> before;
    std::optional<BellUse> start;
    std::optional<BellUse> end;
};

// The bells `value` names, those it leaves out as in `defaults`.
BellKeys BellsOf(const Json& value, const Place& at, const Plan& plan, BellKeys defaults) {
    // A key present in `value` replaces the default even when it is null, so a period can silence
    // a bell its timetable sets. An absent key keeps the default. Example: a timetable with
    // "start-bell": "ring" and a period with "start-bell": null gives that period no start bell.
    if (const auto found = value.find("before"); found != value.end())
        defaults.before = BeforeOrNull(*found, at / "before", plan);
    if (const auto found = value.find("start-bell"); found != value.end())
        defaults.start = BellOrNull(*found, at / "start-bell", plan);
    if (const auto found = value.find("end-bell"); found != value.end())
        defaults.end = BellOrNull(*found, at / "end-bell", plan);
    return defaults;
}

PlanPeriod PeriodFromJson(const Json& value, const Place& at, const Plan& plan, const BellKeys& defaults) {
    ObjectWith(value, at, {"name", "start", "end", "before", "start-bell", "end-bell"});
    PlanPeriod period;
    if (const auto found = value.find("name"); found != value.end()) period.name = Text(*found, at / "name");
    period.start = TimeFromJson(Required(value, at, "start"), at / "start");
    period.end = TimeFromJson(Required(value, at, "end"), at / "end");
    // An end equal to the start passes; only an end strictly earlier than the start fails.
    if (period.end < period.start) Fail(at / "end", "end-before-start");
    const BellKeys bells = BellsOf(value, at, plan, defaults);
    period.before = bells.before;
    period.startBell = bells.start;
    period.endBell = bells.end;
    // The period's JSON pointer is kept so TimetableBells can name the period in its
    // bell-outside-day and bells-at-once errors.
    period.place = at.pointer();
    return period;
}

PlanTimetable TimetableFromJson(const std::string& name, const Json& value, const Place& at,
                                const Plan& plan) {
    ObjectWith(value, at, {"before", "start-bell", "end-bell", "periods"});
    // The timetable-level keys start from no bells at all and become the defaults that every
    // period inherits.
    const BellKeys defaults = BellsOf(value, at, plan, {});
    const Json& periods =
        cardjson::Array(Required(value, at, "periods"), at / "periods", kMaxPeriods, "too-many-periods");
    // The cap on the count is checked by cardjson::Array, which fails with too-many-periods; only
    // an empty array is left to fail here.
    if (periods.empty()) Fail(at / "periods", "no-periods");
    PlanTimetable timetable{name, {}};
    for (std::size_t k = 0; k < periods.size(); ++k)
        timetable.periods.push_back(PeriodFromJson(periods[k], at / "periods" / k, plan, defaults));
    return timetable;
}

}  // namespace

void ReadBells(const Json& value, const Place& at, Plan& plan) {
    if (!value.is_object()) Fail(at, "wrong-type");
    for (const auto& [name, bell] : value.items()) {
        const Place place = at / name;
        BellRule rule = cardjson::BellRuleFromJson(bell, place, BellKind::Start, {});
        // A music timer without music is an error on the card.
        if (!bell.contains("music")) Fail(place / "music", "missing-field");
        // A music key that is present but holds an empty list is a separate mistake from a missing
        // key.
        if (rule.music.empty()) Fail(place / "music", "no-music");
        plan.bells.push_back({name, std::move(rule)});
    }
}

void ReadTimetables(const Json& value, const Place& at, Plan& plan) {
    if (!value.is_object()) Fail(at, "wrong-type");
    for (const auto& [name, timetable] : value.items())
        plan.timetables.push_back(TimetableFromJson(name, timetable, at / name, plan));
}

}  // namespace core::plan::json
