// Opening a full program (512 music timers of 20 files each, about 6.4 MB) on the bulk editing
// tab: from choosing the program to the table painted, as a person waits for it. The program is
// chosen on a shown page (offscreen unless QT_QPA_PLATFORM says otherwise) after an empty one, so
// each round reads the file, resets the model and paints the rows in view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include "app/AppTexts.h"
#include "bench/FullProgram.h"
#include "core/card/CardFiles.h"
#include "core/fs/FileSystem.h"
#include "pages/bulk/BulkPage.h"
#include "pages/bulk/SystemBulkDialogs.h"
#include "tests/support/TempFolder.h"
#include "ui/SystemDialogs.h"

namespace {

constexpr core::CardFileId kFull{core::CardFileKind::GeneralSchedule, 0};
constexpr core::CardFileId kEmpty{core::CardFileKind::GeneralSchedule, 1};

void BM_OpenFullProgram(benchmark::State& state) {
    testsupport::TempFolder card;
    testsupport::WriteFileBytes(core::CardFilePath(card.path(), kFull.kind, kFull.program),
                                bench::ProgramOf(bench::kFullTimers));
    testsupport::TempFolder history;
    ui::SystemDialogs dialogs(ApplicationDialogTexts());
    pages::SystemBulkDialogs bulkDialogs(dialogs, core::SystemFileSystem());
    pages::BulkPage page(dialogs, bulkDialogs,
                         core::history::WriteRecorder(core::SystemFileSystem(), history.path()));
    page.resize(900, 700);
    page.show();
    page.OpenFolder(card.path());
    for (auto _ : state) {
        state.PauseTiming();
        page.OpenProgram(kEmpty);
        QApplication::processEvents();
        state.ResumeTiming();
        page.OpenProgram(kFull);
        page.Table()->viewport()->repaint();
        benchmark::DoNotOptimize(page.Draft()->size());
    }
    state.counters["rows"] = static_cast<double>(page.Draft()->size());
}
BENCHMARK(BM_OpenFullProgram)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
