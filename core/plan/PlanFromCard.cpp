/*
 * Turns a card's general program and special date lists into plan text, then proves the text by
 * compiling it back. PlanFromCard checks that the needed files were read and feeds each weekday's
 * timers, then each special program that owns some day, into one Builder. The Builder shares its
 * bells and timetables across all Add calls, so bell numbers and timetable names follow that
 * order: Monday to Sunday, then programs by index. The JSON is dumped, read and compiled by
 * Differs, and every day of the year must ring as CardRingsOn says, or the plan is refused.
 */
#include "core/plan/PlanFromCard.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "core/cardjson/CardImage.h"
#include "core/cardjson/Names.h"
#include "core/cardjson/TimerJson.h"
#include "core/check/DateResolver.h"
#include "core/plan/DayRule.h"
#include "core/plan/PlanCard.h"
#include "core/plan/PlanReader.h"

namespace core::plan {

namespace {

using cardjson::Json;

// Seconds since midnight, e.g. 08:05:30 gives (8*60+5)*60+30 = 29130.
long Seconds(TimeOfDay t) { return (t.hour * 60L + t.minute) * 60L + t.second; }

// Zero-padded "HH:MM:SS", as the timetable rows write their start and end.
std::string TimeText(TimeOfDay t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", unsigned{t.hour}, unsigned{t.minute},
                  unsigned{t.second});
    return text;
}

// "MM-DD", e.g. March 7 gives "03-07"; Ranges joins two of them with "..".
std::string DayText(MonthDay day) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d", day.month, day.day);
    return text;
}

// The month and day narrowed to bytes, the form that ResolveDate and the compiled date lists take.
SpecialDate DateOf(MonthDay day) {
    return {static_cast<std::uint8_t>(day.month), static_cast<std::uint8_t>(day.day)};
}

// Timers as a day rings them: weekdays are the program's business, not the day's.
std::vector<TimerData> AsRung(std::vector<TimerData> timers) {
    // Clearing the weekday masks makes a general timer equal to its compiled twin whatever days
    // each runs on.
    for (TimerData& timer : timers) timer.record.weekdays = 0;
    std::sort(timers.begin(), timers.end(), [](const TimerData& a, const TimerData& b) {
        const auto key = [](const TimerData& t) {
            // The key orders by start first, then by the whole encoded record, source and music,
            // so two lists of the same timers sort alike whatever their order in the file.
            return std::tuple(StartOf(t.record), EncodeTimerRecord(t.record), t.source, t.musicNames);
        };
        return key(a) < key(b);
    });
    return timers;
}

// One day's timers, and the file they are read from.
struct DayTimers {
    // Named in errors, with a timer's position plus one.
    CardFileId file;
    std::vector<TimerData> timers;
    // Parallel to `timers`: positions[k] is where timers[k] sits in `file`.
    std::vector<int> positions;  // of each timer in its file, from 0
};

// One timetable row: a music timer's start and end, and the index of its bell in m_bells.
struct Period {
    TimeOfDay start;
    TimeOfDay end;
    std::size_t bell;

    // Timetables are matched by comparing whole period vectors with this.
    bool operator==(const Period&) const = default;
};

// The card's timers sorted into bells, timetables and the amplifier.
class Builder {
public:
    // On success, sets `timetable` to the name of the day's timetable, or resets it for a day
    // without bells.
    std::optional<FromCardError> Add(const DayTimers& day, std::optional<std::string>& timetable);
    Json BellsJson() const;
    Json TimetablesJson() const;
    const std::optional<Json>& Amplifier() const { return m_amplifier; }

private:
    std::size_t BellOf(const TimerData& timer);
    std::optional<FromCardError> Power(const DayTimers& day, std::size_t k,
                                       const std::vector<Period>& periods);

    std::vector<TimerData> m_bells;  // one timer of each bell, as the card stores it
    // Timetables in the order they were made, each with its name; a day reuses one whose periods
    // are equal.
    std::vector<std::pair<std::string, std::vector<Period>>> m_timetables;
    // Set by the first day that has a power timer, and kept after that.
    std::optional<Json> m_amplifier;
};

// A bell is the timer with its weekdays cleared, its start at 00:00:00 and its end at its length.
// A timer from 08:00:00 to 08:00:45 becomes 00:00:00 to 00:00:45, so the same music played for the
// same length at other times maps to the same index. Indices stay valid because m_bells is only
// appended to. Add calls this only when start < end, so the length is positive; 3725 seconds gives
// 01:02:05.
std::size_t Builder::BellOf(const TimerData& timer) {
    TimerData bell = timer;
    bell.record.weekdays = 0;
    std::tie(bell.record.startHour, bell.record.startMinute, bell.record.startSecond) = std::tuple(0, 0, 0);
    const long seconds = Seconds(EndOf(timer.record)) - Seconds(StartOf(timer.record));
    std::tie(bell.record.endHour, bell.record.endMinute, bell.record.endSecond) =
        std::tuple(seconds / 3600, seconds / 60 % 60, seconds % 60);
    const auto found = std::find(m_bells.begin(), m_bells.end(), bell);
    if (found != m_bells.end()) return static_cast<std::size_t>(found - m_bells.begin());
    m_bells.push_back(std::move(bell));
    return m_bells.size() - 1;
}

// The amplifier as the day's one power timer `k` says it, the first time; later days are
// compared when the plan is compiled.
std::optional<FromCardError> Builder::Power(const DayTimers& day, std::size_t k,
                                            const std::vector<Period>& periods) {
    // The error names the power timer by its place in the file, counted from 1.
    const FromCardError wrong{"from-card.not-amplifier", day.file, day.positions[k] + 1};
    if (periods.empty()) return wrong;
    // Only the first power timer is turned into the amplifier; Differs catches a later day whose
    // power timer disagrees.
    if (m_amplifier) return std::nullopt;
    const TimerRecord& power = day.timers[k].record;
    // `first` is the earliest start, since the periods are sorted by start; `last` is the latest
    // end among all periods, which need not be the last period's.
    long first = Seconds(periods.front().start), last = 0;
    for (const Period& period : periods) last = std::max(last, Seconds(period.end));
    const long before = first - Seconds(StartOf(power)), after = Seconds(EndOf(power)) - last;
    // The power must start strictly before the first bell and end no earlier than the last, each
    // by whole minutes. A power timer at 07:55:00 with a first bell at 08:00:00 gives before =
    // 300, which is 5 minutes.
    if (before <= 0 || before % 60 != 0 || after < 0 || after % 60 != 0 || power.power == 0) return wrong;
    // Each power bit set in the timer becomes its name, in the order PowerBits lists them.
    Json names = Json::array();
    for (const cardjson::ValueName& bit : cardjson::PowerBits()) {
        if (power.power & bit.value) names.push_back(bit.name);
    }
    m_amplifier = Json{{"power", names}, {"before-minutes", before / 60}, {"after-minutes", after / 60}};
    return std::nullopt;
}

// The first power timer of the day is kept as the amplifier. A second power timer fails as
// not-amplifier. Any other timer must be a music timer with music and a positive length, or it
// fails as not-a-bell.
std::optional<FromCardError> Builder::Add(const DayTimers& day, std::optional<std::string>& timetable) {
    std::vector<Period> periods;
    std::optional<std::size_t> power;
    for (std::size_t k = 0; k < day.timers.size(); ++k) {
        const TimerRecord& r = day.timers[k].record;
        const bool bell = r.mode == kMusicTimer && r.musicCount > 0 && StartOf(r) < EndOf(r);
        if (r.mode == kPowerTimer && !power) {
            power = k;
        } else if (!bell) {
            return FromCardError{r.mode == kPowerTimer ? "from-card.not-amplifier" : "from-card.not-a-bell",
                                 day.file, day.positions[k] + 1};
        } else {
            periods.push_back({StartOf(r), EndOf(r), BellOf(day.timers[k])});
        }
    }
    // Sorting by start puts a timetable's rows in time order and makes periods.front() the first
    // bell for Power.
    std::sort(periods.begin(), periods.end(),
              [](const Period& a, const Period& b) { return a.start < b.start; });
    if (power) {
        if (auto error = Power(day, *power, periods)) return error;
    }
    // A day without bells has no timetable and writes null; a day with only a power timer has
    // already failed in Power.
    if (periods.empty()) {
        timetable.reset();
        return std::nullopt;
    }
    const auto same = std::find_if(m_timetables.begin(), m_timetables.end(),
                                   [&](const auto& known) { return known.second == periods; });
    if (same != m_timetables.end()) {
        timetable = same->first;
        return std::nullopt;
    }
    // Named after the file it comes from: "SCH01", "SCH01-2", "SPSCH03".
    const std::string stem = cardjson::FileStem(day.file);
    // Counts the names already starting with the stem: with none the name is the stem itself, with
    // two it becomes stem + "-3".
    const auto fromFile = std::count_if(m_timetables.begin(), m_timetables.end(),
                                        [&](const auto& known) { return known.first.starts_with(stem); });
    timetable = fromFile == 0 ? stem : stem + "-" + std::to_string(fromFile + 1);
    m_timetables.emplace_back(*timetable, std::move(periods));
    return std::nullopt;
}

// Bell numbers count from 1, so index 0 is written with the number 1; TimetablesJson uses the same
// names for "start-bell".
std::string BellName(std::size_t bell) { return "铃" + std::to_string(bell + 1); }

Json Builder::BellsJson() const {
    Json bells = Json::object();
    for (std::size_t b = 0; b < m_bells.size(); ++b) {
        const TimerData& timer = m_bells[b];
        // The bell's fields are taken from the timer's JSON form as a special-schedule timer, so
        // they share the card's own names.
        const Json stored = cardjson::TimerToJson(StoredOf(timer), CardFileKind::SpecialSchedule);
        // The stored bell starts at zero, so its end in seconds is its length.
        Json bell = {{"seconds", Seconds(EndOf(timer.record))}};
        for (const std::string_view key : {"music", "medium", "zones", "power", "play", "loop"}) {
            const auto found = stored.find(key);
            if (found == stored.end() || (key == "power" && found->empty()))
                continue;  // no power: the default
            bell[std::string(key)] = *found;
        }
        bells[BellName(b)] = std::move(bell);
    }
    return bells;
}

// One entry per timetable, with its rows in start order as Add sorted them.
Json Builder::TimetablesJson() const {
    Json timetables = Json::object();
    for (const auto& [name, periods] : m_timetables) {
        Json rows = Json::array();
        for (const Period& period : periods)
            rows.push_back({{"start", TimeText(period.start)},
                            {"end", TimeText(period.end)},
                            {"start-bell", BellName(period.bell)}});
        timetables[name] = Json{{"periods", std::move(rows)}};
    }
    return timetables;
}

// The days of `days` as "MM-DD" and "MM-DD..MM-DD" for runs of days in a row.
Json Ranges(const std::vector<MonthDay>& days, int year) {
    const std::vector<MonthDay> all = DaysOfYear(year);
    Json ranges = Json::array();
    for (std::size_t k = 0; k < days.size();) {
        std::size_t end = k;
        auto at = std::find(all.begin(), all.end(), days[k]);
        while (end + 1 < days.size() && at + 1 != all.end() && *(at + 1) == days[end + 1]) {
            ++end;
            ++at;
        }
        ranges.push_back(end == k ? DayText(days[k]) : DayText(days[k]) + ".." + DayText(days[end]));
        k = end + 1;
    }
    return ranges;
}

// A file the plan needs that was not read whole; `absent` says why a missing one is needed.
std::optional<FromCardError> NotRead(const Card& card, CardFileId id, const char* absent) {
    const CardFile& file = card[id];
    if (file.state == CardFileState::Read) return std::nullopt;
    if (file.state == CardFileState::Absent) return FromCardError{absent, id};
    FromCardError error{"from-card.not-read", id};
    error.cause = file.state == CardFileState::Damaged && file.damage
                      ? cardjson::DamageName(file.damage->rule)
                  : file.state == CardFileState::Busy ? "busy"
                                                      : "unreadable";
    return error;
}

// The timers of one day's program, with their places in the file.
DayTimers ProgramTimers(const Card& card, CardFileId id, std::optional<int> weekday) {
    DayTimers day{id, {}, {}};
    const auto& timers = card[id].timers;
    if (weekday) {
        day.positions = TimersOnWeekday(timers, *weekday);
    } else {
        for (std::size_t k = 0; k < timers.size(); ++k) day.positions.push_back(static_cast<int>(k));
    }
    for (const int k : day.positions) day.timers.push_back(timers[static_cast<std::size_t>(k)]);
    return day;
}

// Refused results carry empty text.
PlanOfCard Refused(FromCardError error) { return {"", std::move(error)}; }

// The plan compiled and compared with the card on every day.
std::optional<FromCardError> Differs(const Card& card, int general, int year, const std::string& text) {
    const PlanReading read = ReadPlan(text);
    if (read.error) return FromCardError{"from-card.plan", {}, {}, {}, {}, read.error};
    const CompiledPlan compiled = CompilePlan(*read.plan, YearHolidays{});
    if (compiled.error) return FromCardError{"from-card.plan", {}, {}, {}, {}, compiled.error};
    for (const MonthDay day : DaysOfYear(year)) {
        if (CardRingsOn(card, general, year, day) != CompiledRingsOn(compiled, year, day))
            return FromCardError{"from-card.differs", {}, {}, day};
    }
    return std::nullopt;
}

}  // namespace

// ResolveDate picks the day's program: a special program rings its whole file, and the general
// program rings only its timers for that weekday.
std::vector<TimerData> CardRingsOn(const Card& card, int general, int year, MonthDay day) {
    const DayPlan resolved = ResolveDate(card, DateOf(day));
    if (!resolved.General())
        return AsRung(
            card[CardFileId{CardFileKind::SpecialSchedule, resolved.specialPrograms.front()}].timers);
    return AsRung(ProgramTimers(card, {CardFileKind::GeneralSchedule, general}, WeekdayOf(year, day)).timers);
}

// The first special program whose dates hold the day wins; otherwise the compiled general timers
// for the day's weekday ring.
std::vector<TimerData> CompiledRingsOn(const CompiledPlan& compiled, int year, MonthDay day) {
    for (const CompiledProgram& program : compiled.specials) {
        if (std::find(program.dates.begin(), program.dates.end(), DateOf(day)) != program.dates.end())
            return AsRung(program.timers);
    }
    std::vector<TimerData> timers;
    for (const int k : TimersOnWeekday(compiled.general, WeekdayOf(year, day)))
        timers.push_back(compiled.general[k]);
    return AsRung(std::move(timers));
}

PlanOfCard PlanFromCard(const Card& card, int general, int year) {
    const CardFileId generalId{CardFileKind::GeneralSchedule, general};
    if (auto error = NotRead(card, generalId, "from-card.no-general")) return Refused(std::move(*error));
    // A date list the card lacks is skipped; a list that is present but not read whole refuses the
    // plan, since its days could not be known.
    for (int n = 0; n < ProgramCount(CardFileKind::SpecialDates); ++n) {
        const CardFileId dates{CardFileKind::SpecialDates, n};
        if (card[dates].state != CardFileState::Absent) {
            if (auto error = NotRead(card, dates, "")) return Refused(std::move(*error));
        }
    }

    Builder builder;
    Json week = Json::object();
    // The weekdays as a plan lists them, Monday first.
    for (const int weekday : {1, 2, 3, 4, 5, 6, 0}) {
        std::optional<std::string> timetable;
        // Every weekday gets a key: a timetable name, or null for a silent day.
        if (auto error = builder.Add(ProgramTimers(card, generalId, weekday), timetable))
            return Refused(std::move(*error));
        // WeekdayBits is indexed by weekday number, Sunday 0, as the loop values are.
        week[std::string(cardjson::WeekdayBits()[static_cast<std::size_t>(weekday)].name)] =
            timetable ? Json(*timetable) : Json();
    }

    // The days of each list that the player takes from it, in the order of the lists.
    std::vector<std::vector<MonthDay>> listed(
        static_cast<std::size_t>(ProgramCount(CardFileKind::SpecialSchedule)));
    for (const MonthDay day : DaysOfYear(year)) {
        const DayPlan resolved = ResolveDate(card, DateOf(day));
        // A day held by two lists is refused, naming both lists and the day, rather than writing
        // one of them.
        if (resolved.Ambiguous()) {
            return Refused({"from-card.two-lists",
                            CardFileId{CardFileKind::SpecialDates, resolved.specialPrograms[0]},
                            {},
                            day,
                            CardFileId{CardFileKind::SpecialDates, resolved.specialPrograms[1]}});
        }
        if (!resolved.General())
            listed[static_cast<std::size_t>(resolved.specialPrograms.front())].push_back(day);
    }
    Json days = Json::array();
    // Only special programs that own at least one day must be read; a list is named by the stem of
    // the dates file with the same index.
    for (std::size_t n = 0; n < listed.size(); ++n) {
        if (listed[n].empty()) continue;
        const CardFileId program{CardFileKind::SpecialSchedule, static_cast<int>(n)};
        if (auto error = NotRead(card, program, "from-card.no-program")) return Refused(std::move(*error));
        std::optional<std::string> timetable;
        if (auto error = builder.Add(ProgramTimers(card, program, std::nullopt), timetable))
            return Refused(std::move(*error));
        days.push_back({{"name", cardjson::FileStem({CardFileKind::SpecialDates, static_cast<int>(n)})},
                        {"dates", Ranges(listed[n], year)},
                        {"timetable", timetable ? Json(*timetable) : Json()}});
    }

    Json plan = {{"format", "tavrel-plan"},
                 {"version", 1},
                 {"year", year},
                 {"general", cardjson::FileStem(generalId)},
                 {"bells", builder.BellsJson()},
                 {"timetables", builder.TimetablesJson()}};
    // "amplifier" is written only if some day had a power timer.
    if (builder.Amplifier()) plan["amplifier"] = *builder.Amplifier();
    plan["week"] = std::move(week);
    if (!days.empty()) plan["days"] = std::move(days);
    // Dumped with an indent of two and a trailing newline; this exact text is what Differs reads
    // back.
    PlanOfCard result{plan.dump(2) + "\n", std::nullopt};
    if (auto error = Differs(card, general, year, result.text)) return Refused(std::move(*error));
    return result;
}

}  // namespace core::plan
