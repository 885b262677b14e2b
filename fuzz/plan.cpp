// Arbitrary text read as a school's plan: it answers with a plan or its first mistake, never
// both; a plan that compiles fits the player's limits, puts no day in two lists, and gives only
// rows the pages could enter, in time order; its card files encode, and the card they make is
// made back into a plan or refused, never both.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "core/card/CardReader.h"
#include "core/cardjson/CardImage.h"
#include "core/cardjson/StoredFiles.h"
#include "core/editing/RowValues.h"
#include "core/plan/PlanCard.h"
#include "core/plan/PlanFromCard.h"
#include "core/plan/PlanReader.h"
#include "fuzz/Check.h"
#include "tests/support/MemoryFileSystem.h"

namespace {

using namespace core::plan;

void CheckRows(const std::vector<core::TimerData>& rows, core::CardFileKind kind) {
    FUZZ_CHECK(rows.size() <= core::kMaxTimers);
    FUZZ_CHECK(std::is_sorted(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return core::StartOf(a.record) < core::StartOf(b.record);
    }));
    for (const core::TimerData& row : rows) FUZZ_CHECK(!core::RowValueProblem(row, kind));
}

void CheckCompiled(const Plan& plan, const CompiledPlan& compiled) {
    if (compiled.error) return;
    CheckRows(compiled.general, core::CardFileKind::GeneralSchedule);
    FUZZ_CHECK(compiled.specials.size() <= kSpecialPrograms);
    std::set<std::pair<int, int>> listed;
    for (const CompiledProgram& program : compiled.specials) {
        CheckRows(program.timers, core::CardFileKind::SpecialSchedule);
        FUZZ_CHECK(program.timetable || program.timers.empty());
        FUZZ_CHECK(!program.dates.empty() && program.dates.size() <= kDaysInAList);
        for (const core::SpecialDate date : program.dates) FUZZ_CHECK(listed.insert({date.month, date.day}).second);
    }
    std::size_t days = 0;
    for (const DayKind& kind : compiled.kinds) days += kind.days;
    FUZZ_CHECK(days == DaysOfYear(plan.year).size());
    const auto image = PlanImage(compiled, plan.general, {});
    testsupport::MemoryFileSystem card;
    for (const auto& file : image.files) {
        if (file && core::HoldsTimers(file->id.kind)) FUZZ_CHECK(!core::cardjson::EncodeProgram(file->program).empty());
        if (file) card.SetFile(core::CardFilePath("card", file->id.kind, file->id.program), core::cardjson::EncodeFile(*file));
    }
    const PlanOfCard made = PlanFromCard(core::ReadCard(card, "card"), plan.general, plan.year);
    FUZZ_CHECK(made.text.empty() == made.error.has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PlanReading read = ReadPlan(text);
    FUZZ_CHECK(read.plan.has_value() != read.error.has_value());
    if (!read.plan) return 0;
    testsupport::MemoryFileSystem fs;
    const HolidaysRead holidays = ReadPlanHolidays(*read.plan, fs, ".");
    CheckCompiled(*read.plan, CompilePlan(*read.plan, holidays.days));
    return 0;
}
