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

bool IsUtf8(std::string_view text) { return Utf16Of(text).has_value(); }

// A first row whose times are no times names the columns.
bool IsHeader(std::span<const std::string> fields) {
    if (fields.size() < 2) return false;
    for (std::size_t k = 1; k < std::min<std::size_t>(fields.size(), 3); ++k) {
        if (ReadTimeOfDay(fields[k])) return false;
    }
    return true;
}

// One row that is not blank: its period, or why it is none.
struct RowReading {
    Period period;
    std::optional<TimetableProblem> problem;
};

RowReading ReadRow(std::span<const std::string> fields) {
    RowReading row;
    if (fields.size() < 3)
        row.problem = TimetableProblem::TooFewFields;
    else if (fields.size() > 3)
        row.problem = TimetableProblem::TooManyFields;
    if (row.problem) return row;
    const auto start = ReadTimeOfDay(fields[1]);
    const auto end = ReadTimeOfDay(fields[2]);
    if (!start || !end)
        row.problem = TimetableProblem::BadTime;
    else if (*end < *start)
        row.problem = TimetableProblem::EndBeforeStart;
    else
        row.period = {fields[0], *start, *end};
    return row;
}

long SecondsOf(TimeOfDay time) { return (time.hour * 60L + time.minute) * 60L + time.second; }

TimeOfDay TimeOfSeconds(long seconds) {
    return {static_cast<std::uint8_t>(seconds / 3600), static_cast<std::uint8_t>(seconds / 60 % 60),
            static_cast<std::uint8_t>(seconds % 60)};
}

// The timer a rule rings at `start`, with every value of the rule; the times may lie outside the
// day and are checked by the caller.
TimerData BellRow(const BellRule& rule, CardFileKind kind) {
    TimerData row = NewRow(kind);
    row.record.mode = kMusicTimer;
    row.record.weekdays = kind == CardFileKind::GeneralSchedule ? rule.weekdays : 0;
    row.record.zones = rule.zones;
    row.record.power = rule.power;
    row.record.musicCount = static_cast<std::uint16_t>(std::min<std::size_t>(rule.music.size(), 0xFFFF));
    row.musicNames = rule.music;
    row.source = rule.medium;
    return row;
}

// Why an enabled rule's values could not have been entered for a program of `kind`.
std::optional<DraftProblem> RuleProblem(const BellRule& rule, CardFileKind kind) {
    if (!rule.enabled) return std::nullopt;
    if (rule.seconds == 0 || rule.seconds > kSecondsOfDay) return DraftProblem::BadTime;
    if (rule.kind == BellKind::Preparatory && (rule.minutesBefore < 0 || rule.minutesBefore >= 24 * 60)) {
        return DraftProblem::BadTime;
    }
    return RowValueProblem(BellRow(rule, kind), kind);
}

// When a rule's bell rings for a period, in seconds from midnight (negative: the day before).
long BellStart(const BellRule& rule, const Period& period) {
    switch (rule.kind) {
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
    if (table.errors.empty() && table.periods.empty())
        table.errors.push_back({0, TimetableProblem::NoPeriods});
    if (table.errors.empty() && table.periods.size() > kMaxPeriods) {
        table.errors.push_back({0, TimetableProblem::TooManyPeriods});
    }
    if (!table.errors.empty()) table.periods.clear();
    return table;
}

Generated GenerateBells(std::span<const Period> periods, const BellRules& rules, CardFileKind kind) {
    Generated generated;
    const std::array<const BellRule*, 3> inOrder = {&rules.preparatory, &rules.start, &rules.end};
    for (const BellRule* rule : inOrder) {
        if (const auto problem = RuleProblem(*rule, kind)) {
            generated.refusal = DraftRefusal{*problem, {}};
            return generated;
        }
    }

    DraftRefusal early{DraftProblem::ShiftBeforeDayStart, {}};
    DraftRefusal late{DraftProblem::ShiftPastDayEnd, {}};
    for (std::size_t p = 0; p < periods.size(); ++p) {
        for (const BellRule* rule : inOrder) {
            if (!rule->enabled) continue;
            const long start = BellStart(*rule, periods[p]);
            const long end = start + static_cast<long>(rule->seconds);
            DraftRefusal* outside = start < 0 ? &early : end >= kSecondsOfDay ? &late : nullptr;
            if (outside) {
                if (outside->rows.empty() || outside->rows.back() != p) outside->rows.push_back(p);
                continue;
            }
            TimerData row = BellRow(*rule, kind);
            const TimeOfDay from = TimeOfSeconds(start), to = TimeOfSeconds(end);
            std::tie(row.record.startHour, row.record.startMinute, row.record.startSecond) =
                std::tuple(from.hour, from.minute, from.second);
            std::tie(row.record.endHour, row.record.endMinute, row.record.endSecond) =
                std::tuple(to.hour, to.minute, to.second);
            generated.rows.push_back(std::move(row));
        }
    }
    if (!early.rows.empty() || !late.rows.empty()) {
        generated.refusal = early.rows.empty() ? late : early;
        generated.rows.clear();
        return generated;
    }
    std::stable_sort(
        generated.rows.begin(), generated.rows.end(),
        [](const TimerData& a, const TimerData& b) { return StartOf(a.record) < StartOf(b.record); });
    return generated;
}

}  // namespace core
