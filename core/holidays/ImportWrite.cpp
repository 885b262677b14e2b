#include "core/holidays/ImportWrite.h"

#include "core/card/CardFiles.h"
#include "core/fs/AtomicReplace.h"
#include "core/history/MultiFileWrite.h"

namespace core::holidays {

namespace {

// One file of the import: what it held when planned (none: absent) and what it gets.
struct PlannedFile {
    CardFileId id;
    const std::vector<std::uint8_t>* before;  // none: it had no file
    const std::vector<std::uint8_t>* after;
};

// The silent program last: a file made cannot be taken back (card files are never deleted), so
// a write that fails before it puts every list back and leaves no program behind.
std::vector<PlannedFile> FilesOf(const ImportPlan& plan) {
    std::vector<PlannedFile> files;
    for (const ListPlan& list : plan.lists) {
        if (list.Changed())
            files.push_back({{CardFileKind::SpecialDates, list.list}, list.existed ? &list.before : nullptr, &list.after});
    }
    if (plan.silentProgram)
        files.push_back({{CardFileKind::SpecialSchedule, plan.silentProgram->program}, nullptr, &plan.silentProgram->bytes});
    return files;
}

// Whether the held file (none: absent) is still what the plan was made from.
Result<bool> Unchanged(const PlannedFile& file, File* held) {
    if (!held || !file.before) return !held && !file.before;
    return HoldsExactly(*held, *file.before);
}

}  // namespace

ImportWrite WriteImport(FileSystem& fs, const std::string& folder, const ImportPlan& plan,
                        history::WriteRecorder& recorder) {
    ImportWrite report;
    if (!plan.CanWrite()) {
        report.refused = true;
        return report;
    }
    recorder.SettlePending(folder);
    report.settled = recorder.TakeSettlements();
    std::vector<history::FileWrite> writes;
    const std::vector<PlannedFile> files = FilesOf(plan);
    for (const PlannedFile& file : files) {
        const std::string path = CardFilePath(folder, file.id.kind, file.id.program);
        auto held = HoldToReplace(fs, path, LargestReplacedSize(file.id.kind));
        if (!held.ok()) {
            report.failure = held.failure();
            return report;
        }
        const auto same = Unchanged(file, held->get());
        if (!same.ok()) {
            report.failure = same.failure();
            return report;
        }
        if (!*same) {
            report.changedMeanwhile = file.id;
            return report;
        }
        writes.push_back({path, *file.after, std::move(*held)});
    }
    const auto written =
        history::WriteAllOrNothing(recorder, fs, folder, history::Command::HolidayImport, std::move(writes));
    for (std::size_t i = 0; i < written.written; ++i) report.written.push_back(files[i].id);
    report.failure = written.failure;
    report.rolledBack = written.rolledBack;
    report.left = written.left;
    report.noHistoryCopy = recorder.TakeMissedCopy();
    return report;
}

}  // namespace core::holidays
