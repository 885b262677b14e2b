/*
 * Reads a timetable of periods from comma-, tab- or full-width-comma-separated text, and turns the
 * periods into music-timer rows through three bell rules. ParseTimetable splits each line with
 * LineFields in CSV mode and hands it to ReadRow, which returns either a period (name, start, end,
 * bells) or its first problem; any problem empties the period list. GenerateBells checks each
 * enabled rule with RuleProblem and places each period's bells with BellStart. It refuses when any
 * bell falls outside the day, settles clashes by rank, and reports each dropped bell. The
 * surviving bells become rows through BellRow and RowOf.
 */
#include "core/editing/Timetable.h"

#include <algorithm>
#include <array>

#include "core/editing/RowValues.h"
#include "core/editing/TableText.h"
#include "core/text/Utf.h"

namespace core {

namespace {

constexpr std::array<std::string_view, 3> kSeparators = {",", "\t", "\xEF\xBC\x8C"};  // "，"
constexpr long kSecondsOfDay = 24 * 60 * 60;

// A line counts as UTF-8 when Utf16Of can convert it.
bool IsUtf8(std::string_view text) { return Utf16Of(text).has_value(); }

// A first row whose times are no times names the columns.
bool IsHeader(std::span<const std::string> fields) {
    // Only the second and third fields are looked at. "name,start,end" is a header, while
    // "1,08:00,08:45" is not.
    if (fields.size() < 2) return false;
    for (std::size_t k = 1; k < std::min<std::size_t>(fields.size(), 3); ++k) {
        if (ReadTimeOfDay(fields[k])) return false;
    }
    return true;
}

// One row that is not blank: its period, or why it is none.
struct RowReading {
    // The period means something only when problem is empty.
    Period period;
    std::optional<TimetableProblem> problem;
};

// The words of a period's bells, and "无"/"none" for none.
struct BellWord {
    std::string_view word;
    BellSet bells;
};
// Several words map to each bell kind. "无" and "none" map to no bell, so a field naming only them
// gives 0.
constexpr BellWord kBellWords[] = {
    {"预备铃", BellBit(BellKind::Preparatory)}, {"预备", BellBit(BellKind::Preparatory)},
    {"preparatory", BellBit(BellKind::Preparatory)}, {"上课铃", BellBit(BellKind::Start)},
    {"上课", BellBit(BellKind::Start)}, {"start", BellBit(BellKind::Start)},
    {"下课铃", BellBit(BellKind::End)}, {"下课", BellBit(BellKind::End)},
    {"end", BellBit(BellKind::End)}, {"无", 0}, {"none", 0},
};
constexpr std::array<std::string_view, 3> kBellSeparators = {" ", "/", "\xE3\x80\x81"};  // "、"

// The bells a fourth field names; none when a word is no bell.
std::optional<BellSet> BellsNamed(std::string_view field) {
    BellSet bells = 0;
    bool any = false;
    // Empty words from doubled separators are skipped. A field of only separators, such as "/",
    // has no words and is refused, as is any unknown word.
    for (const std::string& word : LineFields(field, kBellSeparators)) {
        if (word.empty()) continue;
        const auto* named = std::find_if(std::begin(kBellWords), std::end(kBellWords),
                                         [&](const BellWord& w) { return w.word == word; });
        if (named == std::end(kBellWords)) return std::nullopt;
        bells |= named->bells;
        any = true;
    }
    if (!any) return std::nullopt;
    return bells;
}

RowReading ReadRow(std::span<const std::string> fields) {
    RowReading row;
    // Three fields mean every bell, and a fourth field names the bells. Fewer than three or more
    // than four fields are refused.
    if (fields.size() < 3)
        row.problem = TimetableProblem::TooFewFields;
    else if (fields.size() > 4)
        row.problem = TimetableProblem::TooManyFields;
    if (row.problem) return row;
    const auto start = ReadTimeOfDay(fields[1]);
    const auto end = ReadTimeOfDay(fields[2]);
    const auto bells = fields.size() == 4 ? BellsNamed(fields[3]) : std::optional<BellSet>(kEveryBell);
    // The times are checked before the bells, so a row with bad times and bad bells reports
    // BadTime. Equal start and end is allowed; only an end strictly before the start is refused.
    if (!start || !end)
        row.problem = TimetableProblem::BadTime;
    else if (*end < *start)
        row.problem = TimetableProblem::EndBeforeStart;
    else if (!bells)
        row.problem = TimetableProblem::BadBells;
    else
        row.period = {fields[0], *start, *end, 0, *bells};
    return row;
}

// The timer a rule rings at `start`, with every value of the rule; the times may lie outside the
// day and are checked by the caller.
TimerData BellRow(const BellRule& rule, CardFileKind kind) {
    // The times are left as NewRow gives them; RowOf sets them for each bell.
    TimerData row = NewRow(kind);
    row.record.mode = kMusicTimer;
    // Weekdays are set only for a general program, since RowValueProblem refuses them on a special
    // one.
    row.record.weekdays = kind == CardFileKind::GeneralSchedule ? rule.weekdays : 0;
    row.record.zones = rule.zones;
    row.record.power = rule.power;
    row.record.playMode = rule.playMode;
    row.record.loopMode = rule.loopMode;
    // musicCount is clamped to 0xFFFF while every name is kept, and RowValueProblem then refuses
    // more than kMaxMusicFiles.
    row.record.musicCount = static_cast<std::uint16_t>(std::min<std::size_t>(rule.music.size(), 0xFFFF));
    row.musicNames = rule.music;
    row.source = rule.medium;
    return row;
}

// Why an enabled rule's values could not have been entered for a program of `kind`.
std::optional<DraftProblem> RuleProblem(const BellRule& rule, CardFileKind kind) {
    // A disabled rule never refuses, whatever its values.
    if (!rule.enabled) return std::nullopt;
    // A bell lasts from 1 second up to a whole day.
    if (rule.seconds == 0 || rule.seconds > kSecondsOfDay) return DraftProblem::BadTime;
    // A preparatory bell rings 0 to 1439 minutes before the start.
    if (rule.kind == BellKind::Preparatory && (rule.minutesBefore < 0 || rule.minutesBefore >= 24 * 60)) {
        return DraftProblem::BadTime;
    }
    return RowValueProblem(BellRow(rule, kind), kind);
}

// When a rule's bell rings for a period, in seconds from midnight (negative: the day before).
long BellStart(const BellRule& rule, const Period& period) {
    switch (rule.kind) {
    // For example, a start of 08:00 is 28800 s, and 5 minutes before gives 28500, which is 07:55.
    // A period starting at 00:02 gives -180, which GenerateBells refuses as before the day.
    case BellKind::Preparatory: return SecondsOf(period.start) - 60L * rule.minutesBefore;
    case BellKind::Start: return SecondsOf(period.start);
    case BellKind::End: return SecondsOf(period.end);
    }
    return 0;
}

}  // namespace

Timetable ParseTimetable(std::string_view text) {
    Timetable table;
    if (text.size() > kLargestTimetable) {
        table.errors.push_back({0, TimetableProblem::TooLarge});
        return table;
    }
    bool first = true;
    const std::vector<std::string_view> lines = TextLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t line = i + 1;
        if (!IsUtf8(lines[i])) {
            table.errors.push_back({line, TimetableProblem::NotUtf8});
            // A bad line also uses up the header check, so a header must be the first line read.
            first = false;
            continue;
        }
        const std::vector<std::string> fields = LineFields(lines[i], kSeparators, Quotes::Csv);
        if (fields.empty()) continue;
        const bool header = first && IsHeader(fields);
        first = false;
        if (header) continue;
        RowReading row = ReadRow(fields);
        if (row.problem) {
            table.errors.push_back({line, *row.problem});
        } else {
            row.period.line = line;
            table.periods.push_back(std::move(row.period));
        }
    }
    // NoPeriods and TooManyPeriods are added only when every line was good.
    if (table.errors.empty() && table.periods.empty())
        table.errors.push_back({0, TimetableProblem::NoPeriods});
    if (table.errors.empty() && table.periods.size() > kMaxPeriods) {
        table.errors.push_back({0, TimetableProblem::TooManyPeriods});
    }
    if (!table.errors.empty()) table.periods.clear();
    return table;
}

namespace {

// A bell a period would ring, before the clashes are settled.
struct Candidate {
    // An index into the periods passed to GenerateBells.
    std::size_t period;
    // Points into the BellRules passed in, so it is valid only during the call.
    const BellRule* rule;
    long start;
    // Seconds from midnight: start plus the rule's length.
    long end;
};

// Higher rings first: start bells, then end bells, then preparatory bells.
int Rank(BellKind kind) {
    // Used in a stable sort, so bells of equal rank keep their period order and then their rule
    // order.
    switch (kind) {
    case BellKind::Start: return 0;
    case BellKind::End: return 1;
    case BellKind::Preparatory: break;
    }
    return 2;
}

// On a special program every bell shares every day, so only time and zones separate them.
std::uint32_t DaysOf(const BellRule& rule, CardFileKind kind) {
    // A special program rings on the days its list names: every one of them.
    return kind == CardFileKind::GeneralSchedule ? rule.weekdays : 0x7F;
}

bool RingAtOnce(const Candidate& a, const Candidate& b, CardFileKind kind) {
    if (!(DaysOf(*a.rule, kind) & DaysOf(*b.rule, kind))) return false;
    // A shared start is a clash even across disjoint zones. Otherwise the times must overlap, with
    // touching ends not counting, and the zones must share a bit. For example, 08:00-08:00:30 in
    // zone 1 and 08:00:10 in zone 2 can both ring, but in the same zone they clash.
    if (a.start == b.start) return true;
    return a.start < b.end && b.start < a.end && (a.rule->zones & b.rule->zones);
}

// The period, other than `own`, that `at` falls inside (its start up to but not at its end).
std::optional<std::size_t> PeriodAround(std::span<const Period> periods, std::size_t own, long at) {
    for (std::size_t q = 0; q < periods.size(); ++q) {
        // For example, period 2 starts at 08:50 with a 5-minute preparatory bell at 08:45. Period
        // 1, ending at 08:45, does not hold that bell because its end is excluded, so the bell is
        // kept.
        if (q != own && SecondsOf(periods[q].start) <= at && at < SecondsOf(periods[q].end)) return q;
    }
    return std::nullopt;
}

TimerData RowOf(const Candidate& bell, CardFileKind kind) {
    TimerData row = BellRow(*bell.rule, kind);
    // The bell's start and end lie inside the day, since GenerateBells refused any bell that did
    // not.
    const TimeOfDay from = TimeOfSeconds(bell.start), to = TimeOfSeconds(bell.end);
    std::tie(row.record.startHour, row.record.startMinute, row.record.startSecond) =
        std::tuple(from.hour, from.minute, from.second);
    std::tie(row.record.endHour, row.record.endMinute, row.record.endSecond) = std::tuple(to.hour, to.minute, to.second);
    return row;
}

}  // namespace

Generated GenerateBells(std::span<const Period> periods, const BellRules& rules, CardFileKind kind) {
    Generated generated;
    // The rules are checked in this order, so a problem in the preparatory rule is reported before
    // one in the start or end rule.
    const std::array<const BellRule*, 3> inOrder = {&rules.preparatory, &rules.start, &rules.end};
    for (const BellRule* rule : inOrder) {
        if (const auto problem = RuleProblem(*rule, kind)) {
            generated.refusal = DraftRefusal{*problem, {}};
            return generated;
        }
    }

    DraftRefusal early{DraftProblem::ShiftBeforeDayStart, {}};
    DraftRefusal late{DraftProblem::ShiftPastDayEnd, {}};
    std::vector<Candidate> bells;
    for (std::size_t p = 0; p < periods.size(); ++p) {
        for (const BellRule* rule : inOrder) {
            if (!rule->enabled || !(periods[p].bells & BellBit(rule->kind))) continue;
            const long start = BellStart(*rule, periods[p]);
            const long end = start + static_cast<long>(rule->seconds);
            // An end at or after the day's length counts as late, so a bell ending exactly at
            // midnight is refused too.
            DraftRefusal* outside = start < 0 ? &early : end >= kSecondsOfDay ? &late : nullptr;
            if (outside) {
                // Periods are visited in increasing order, so checking the last entry is enough to
                // list each period once, even when two of its bells fall outside.
                if (outside->rows.empty() || outside->rows.back() != p) outside->rows.push_back(p);
                continue;
            }
            bells.push_back({p, rule, start, end});
        }
    }
    if (!early.rows.empty() || !late.rows.empty()) {
        // When bells fall on both sides of the day, only the early refusal is returned.
        generated.refusal = early.rows.empty() ? late : early;
        return generated;
    }

    // The bells by rank, each kept unless it clashes with one kept before it.
    std::stable_sort(bells.begin(), bells.end(),
                     [](const Candidate& a, const Candidate& b) { return Rank(a.rule->kind) < Rank(b.rule->kind); });
    std::vector<Candidate> kept;
    for (const Candidate& bell : bells) {
        const TimeOfDay at = TimeOfSeconds(bell.start);
        // A preparatory bell inside another period is dropped before the clash check, and its
        // clash kind is left empty.
        if (bell.rule->kind == BellKind::Preparatory) {
            if (const auto around = PeriodAround(periods, bell.period, bell.start)) {
                generated.dropped.push_back({bell.period, bell.rule->kind, at, *around, std::nullopt});
                continue;
            }
        }
        const auto clash = std::find_if(kept.begin(), kept.end(),
                                        [&](const Candidate& other) { return RingAtOnce(other, bell, kind); });
        if (clash != kept.end()) {
            // The dropped bell names the first kept bell it clashes with.
            generated.dropped.push_back({bell.period, bell.rule->kind, at, clash->period, clash->rule->kind});
            continue;
        }
        kept.push_back(bell);
    }
    // Rows are ordered by start time, then by period, then by BellKind value.
    std::stable_sort(kept.begin(), kept.end(), [](const Candidate& a, const Candidate& b) {
        if (a.start != b.start) return a.start < b.start;
        return a.period != b.period ? a.period < b.period : a.rule->kind < b.rule->kind;
    });
    for (const Candidate& bell : kept) generated.rows.push_back(RowOf(bell, kind));
    // Dropped bells are ordered by ring time, keeping their rank order among equal times.
    std::stable_sort(generated.dropped.begin(), generated.dropped.end(),
                     [](const DroppedBell& a, const DroppedBell& b) { return a.at < b.at; });
    return generated;
}

}  // namespace core
