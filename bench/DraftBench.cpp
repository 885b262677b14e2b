// The bulk editor on a full program on the real disk: the program opened as a draft, every row
// shifted by a minute and the draft saved, next to the raw atomic replacement of the same bytes
// that the save ends in. Wall-clock time, since waiting for the disk is the point. The save runs
// without a history (history:0) and with one on the same disk (history:1), as the tool keeps it.
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "bench/FullProgram.h"
#include "core/editing/DraftFile.h"
#include "core/fs/AtomicReplace.h"
#include "tests/support/TempFolder.h"

namespace {

core::FileSystem& Fs() { return core::SystemFileSystem(); }

constexpr core::CardFileKind kKind = core::CardFileKind::GeneralSchedule;

// The full program's timers, each 20 seconds long, 10 seconds apart from 06:00:00 on, so that
// every row can move a minute either way.
std::vector<core::TimerData> FullRows() {
    std::vector<core::TimerData> rows;
    for (std::uint16_t n = 0; n < bench::kFullTimers; ++n) {
        core::TimerData row = bench::MusicTimer(n);
        const int start = 6 * 3600 + 10 * n;
        const int end = start + 20;
        row.record.startHour = static_cast<std::uint8_t>(start / 3600);
        row.record.startMinute = static_cast<std::uint8_t>(start / 60 % 60);
        row.record.startSecond = static_cast<std::uint8_t>(start % 60);
        row.record.endHour = static_cast<std::uint8_t>(end / 3600);
        row.record.endMinute = static_cast<std::uint8_t>(end / 60 % 60);
        row.record.endSecond = static_cast<std::uint8_t>(end % 60);
        rows.push_back(std::move(row));
    }
    return rows;
}

// One folder for the whole run: a card holding the full program, and a history folder.
struct Files {
    testsupport::TempFolder card;
    testsupport::TempFolder history;
    std::string path = core::CardFilePath(card.path(), kKind, 0);
    std::vector<std::uint8_t> bytes = core::DraftFileBytes(core::ProgramDraft(kKind, 0, FullRows()));

    Files() { testsupport::WriteFileBytes(path, bytes); }
};

Files& TheFiles() {
    static Files files;
    return files;
}

void BM_OpenShiftAllAndSave(benchmark::State& state) {
    auto& files = TheFiles();
    const bool withHistory = state.range(0) != 0;
    core::history::WriteRecorder recorder(
        Fs(), withHistory ? std::optional<std::string>(files.history.path()) : std::nullopt);
    std::vector<std::size_t> all(bench::kFullTimers);
    std::iota(all.begin(), all.end(), std::size_t{0});
    int minutes = 1;
    for (auto _ : state) {
        auto opening = core::OpenDraft(Fs(), files.card.path(), kKind, 0);
        if (!opening.draft || opening.draft->size() != bench::kFullTimers) {
            state.SkipWithError("the program did not open");
            break;
        }
        if (opening.draft->Shift(all, minutes)) state.SkipWithError("the shift was refused");
        const core::DraftSaving saving = core::SaveDraft(*opening.draft, recorder, files.card.path());
        if (!saving.saved) state.SkipWithError("the save failed");
        minutes = -minutes;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.bytes.size()));
}

// What every save ends in: the same bytes put in place of the file in one step, read back.
void BM_RawReplace(benchmark::State& state) {
    auto& files = TheFiles();
    for (auto _ : state) {
        if (!core::ReplaceFileContents(Fs(), files.path, files.bytes).ok()) state.SkipWithError("the replace failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.bytes.size()));
}

BENCHMARK(BM_RawReplace)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenShiftAllAndSave)
    ->ArgName("history")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
