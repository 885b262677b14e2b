#include "core/holidays/ImportWrite.h"

#include "core/card/CardFiles.h"
#include "core/fs/AtomicReplace.h"
#include "core/history/MultiFileWrite.h"

namespace core::holidays {

namespace {

constexpr CardFileKind kKind = CardFileKind::SpecialDates;

// Whether the held list (none: absent) is still what the plan was made from.
Result<bool> Unchanged(const ListPlan& list, File* held) {
    if (!held) return !list.existed;
    if (!list.existed) return false;
    return HoldsExactly(*held, list.before);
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
    std::vector<int> lists;
    for (const ListPlan& list : plan.lists) {
        if (!list.Changed()) continue;
        const std::string path = CardFilePath(folder, kKind, list.list);
        auto held = HoldToReplace(fs, path, LargestReplacedSize(kKind));
        if (!held.ok()) {
            report.failure = held.failure();
            return report;
        }
        const auto same = Unchanged(list, held->get());
        if (!same.ok()) {
            report.failure = same.failure();
            return report;
        }
        if (!*same) {
            report.changedMeanwhile = list.list;
            return report;
        }
        writes.push_back({path, list.after, std::move(*held)});
        lists.push_back(list.list);
    }
    const auto written =
        history::WriteAllOrNothing(recorder, fs, folder, history::Command::HolidayImport, std::move(writes));
    report.written.assign(lists.begin(), lists.begin() + static_cast<std::ptrdiff_t>(written.written));
    report.failure = written.failure;
    report.rolledBack = written.rolledBack;
    report.left = written.left;
    report.noHistoryCopy = recorder.TakeMissedCopy();
    return report;
}

}  // namespace core::holidays
