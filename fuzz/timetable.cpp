// Arbitrary text read as a timetable, as pasted rows of both kinds of program and as bell rules:
// each answers with its values or its errors, never both; what it gives holds only values the
// pages can enter; rows read, written and read again are the same rows; bells generated from a
// timetable are in time order, one for each period and enabled rule, or refused whole.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/cardjson/BellRulesJson.h"
#include "core/editing/RowText.h"
#include "core/editing/RowValues.h"
#include "core/editing/Timetable.h"
#include "fuzz/Check.h"

namespace {

using core::CardFileKind;

constexpr CardFileKind kKinds[] = {CardFileKind::GeneralSchedule, CardFileKind::SpecialSchedule};

core::BellRules EveryBell() {
    core::BellRules rules;
    for (core::BellRule* rule : {&rules.preparatory, &rules.start, &rules.end}) {
        rule->enabled = true;
        rule->minutesBefore = 2;
        rule->music = {u"bell.mp3"};
    }
    return rules;
}

void CheckBells(std::span<const core::Period> periods, const core::BellRules& rules, CardFileKind kind) {
    const core::Generated generated = core::GenerateBells(periods, rules, kind);
    if (generated.refusal) {
        FUZZ_CHECK(generated.rows.empty());
        FUZZ_CHECK(std::is_sorted(generated.refusal->rows.begin(), generated.refusal->rows.end()));
        FUZZ_CHECK(std::adjacent_find(generated.refusal->rows.begin(), generated.refusal->rows.end()) ==
                   generated.refusal->rows.end());
        return;
    }
    const std::size_t enabled = rules.preparatory.enabled + rules.start.enabled + rules.end.enabled;
    FUZZ_CHECK(generated.rows.size() == periods.size() * enabled);
    FUZZ_CHECK(std::is_sorted(generated.rows.begin(), generated.rows.end(), [](const auto& a, const auto& b) {
        return core::StartOf(a.record) < core::StartOf(b.record);
    }));
    for (const core::TimerData& row : generated.rows) FUZZ_CHECK(!core::RowValueProblem(row, kind));
}

void CheckTimetable(std::string_view text) {
    const core::Timetable table = core::ParseTimetable(text);
    FUZZ_CHECK(table.errors.empty() != table.periods.empty());
    FUZZ_CHECK(table.periods.size() <= core::kMaxPeriods);
    for (const core::Period& period : table.periods) {
        FUZZ_CHECK(period.start <= period.end && period.end.hour < 24 && period.end.minute < 60 &&
                   period.end.second < 60 && period.line > 0);
    }
    for (const CardFileKind kind : kKinds) CheckBells(table.periods, EveryBell(), kind);
}

void CheckRows(std::string_view text, CardFileKind kind) {
    const core::RowsFromText read = core::RowsFromTabText(text, kind);
    FUZZ_CHECK(read.errors.empty() || read.rows.empty());
    for (const core::TimerData& row : read.rows) FUZZ_CHECK(!core::RowValueProblem(row, kind));
    if (read.rows.empty()) return;
    const core::RowsFromText again = core::RowsFromTabText(core::RowsToTabText(read.rows, kind), kind);
    FUZZ_CHECK(again.errors.empty());
    FUZZ_CHECK(again.rows == read.rows);
}

void CheckRules(std::string_view text) {
    const auto reading = core::cardjson::ReadBellRules(text);
    FUZZ_CHECK(reading.rules.has_value() != reading.error.has_value());
    if (!reading.rules) return;
    const core::TimeOfDay eight{8, 0, 0}, nine{9, 0, 0};
    const std::vector<core::Period> periods = {{"p", eight, nine, 1}};
    for (const CardFileKind kind : kKinds) CheckBells(periods, *reading.rules, kind);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckTimetable(text);
    for (const CardFileKind kind : kKinds) CheckRows(text, kind);
    CheckRules(text);
    return 0;
}
