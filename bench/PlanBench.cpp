// The reference school's plan (tests/plan/data/school.json) read, its holidays read and compiled
// for 2026, then written into an empty card folder in memory through the history, as plan write
// does; and the compile alone. A plan is compiled and written each time it is saved or previewed,
// so this is what one step of the window or the command line costs.
#include <benchmark/benchmark.h>

#include "bench/PlanData.h"
#include "core/cardjson/CardImage.h"
#include "core/history/WriteRecorder.h"
#include "core/plan/PlanCard.h"
#include "core/plan/PlanReader.h"
#include "support/MemoryFileSystem.h"

namespace {

using namespace core::plan;

std::string_view School() { return bench::PlanFiles().front().text; }

CompiledPlan Compile(core::FileSystem& fs, Plan& plan) {
    const PlanReading read = ReadPlan(School());
    plan = *read.plan;
    return CompilePlan(plan, ReadPlanHolidays(plan, fs, ".").days);
}

void BM_CompileSchool(benchmark::State& state) {
    testsupport::MemoryFileSystem fs;
    for (auto _ : state) {
        Plan plan;
        const CompiledPlan compiled = Compile(fs, plan);
        if (compiled.error) state.SkipWithError("the plan does not compile");
        benchmark::DoNotOptimize(compiled.general.data());
    }
}

void BM_CompileAndWriteSchool(benchmark::State& state) {
    for (auto _ : state) {
        testsupport::MemoryFileSystem fs;
        Plan plan;
        const CompiledPlan compiled = Compile(fs, plan);
        const auto current = core::cardjson::ReadCardImage(fs, "/card");
        core::history::WriteRecorder recorder(fs, "/history", fs);
        const auto report = WritePlan(fs, "/card", PlanImage(compiled, plan.general, *current), School(), false, recorder);
        if (report.failure) state.SkipWithError("the card was not written");
    }
}

BENCHMARK(BM_CompileSchool)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileAndWriteSchool)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
