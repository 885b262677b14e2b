/*
 * Writes a decoded card into a folder in three passes. First every readable file is encoded and
 * held open for replacement, and the whole import stops if any hold fails. Then each held file is
 * compared with its new bytes. Then only the files that differ go to one all-or-nothing write
 * through the history recorder. The outcomes are finally merged with the files left alone and
 * sorted into card order.
 */
#include "core/cardjson/ImportCard.h"

#include <memory>

#include "core/cardjson/CardJson.h"
#include "core/fs/AtomicReplace.h"
#include "core/history/MultiFileWrite.h"

namespace core::cardjson {

namespace {

// A file to write, held from before the first write until its own.
struct Target {
    CardFileId id{};
    std::string path;
    std::vector<std::uint8_t> bytes;
    std::unique_ptr<File> held;  // none when the file does not exist yet
};

}  // namespace

ImportReport ImportCard(FileSystem& fs, const std::string& folder, const CardImage& card, bool dryRun,
                        history::WriteRecorder* recorder, history::Command command) {
    std::optional<history::WriteRecorder> ownRecorder;
    // Without a recorder from the caller, one built on the system file system lives in ownRecorder
    // until the function returns.
    if (!recorder) recorder = &ownRecorder.emplace(SystemFileSystem());
    ImportReport report;
    // A multi-file write left half-finished earlier is settled before anything is held or
    // compared.
    recorder->SettlePending(folder);
    std::vector<Target> targets;
    for (const auto& file : card.files) {
        if (!file) continue;
        // Absent and unreadable files are reported at once and are never held or written.
        if (file->state != CardFileState::Read) {
            const bool absent = file->state == CardFileState::Absent;
            report.files.push_back({file->id, absent ? ImportOutcome::LeftAbsent : ImportOutcome::LeftUnreadable});
            continue;
        }
        Target target{file->id, CardFilePath(folder, file->id.kind, file->id.program), EncodeFile(*file), nullptr};
        auto held = HoldToReplace(fs, target.path, LargestReplacedSize(file->id.kind));
        // A failed hold returns before any comparing or writing; targets, and the holds it owns,
        // are destroyed on return.
        if (!held.ok()) return {{}, held.failure()};
        target.held = std::move(*held);
        targets.push_back(std::move(target));
    }

    std::vector<ImportedFile> changes;
    for (Target& target : targets) {
        bool same = false;
        // A file that does not exist yet has no hold, so it always counts as different.
        if (target.held) {
            const auto compared = HoldsExactly(*target.held, target.bytes);
            if (!compared.ok()) return {{}, compared.failure()};
            same = *compared;
        }
        changes.push_back({target.id, same ? ImportOutcome::Unchanged
                                           : (dryRun ? ImportOutcome::WouldWrite : ImportOutcome::Written)});
    }
    std::vector<history::FileWrite> writes;
    // changes and targets share indices, so the k-th change decides whether the k-th target is
    // written. Its bytes and hold are then moved into the write.
    for (std::size_t k = 0; k < targets.size(); ++k) {
        if (changes[k].outcome == ImportOutcome::Written) {
            writes.push_back({targets[k].path, std::move(targets[k].bytes), std::move(targets[k].held)});
        }
    }
    const auto written =
        history::WriteAllOrNothing(*recorder, fs, folder, command, std::move(writes));
    report.failure = written.failure;
    std::size_t done = 0;
    for (ImportedFile change : changes) {
        if (change.outcome == ImportOutcome::Written) {
            // done counts the Written entries seen so far. When there was a failure, the entry at
            // position written.written and every change after it are left out of the report.
            if (done++ == written.written && written.failure) break;
            // When the write was rolled back, each written file listed before that point is
            // reported as RolledBack.
            if (written.rolledBack) change.outcome = ImportOutcome::RolledBack;
        }
        report.files.push_back(change);
    }
    report.settled = recorder->TakeSettlements();
    report.noHistoryCopy = recorder->TakeMissedCopy();
    // Outcomes for absent and unreadable files were pushed first, so the stable sort restores card
    // order and keeps ties in the order they were listed.
    std::stable_sort(report.files.begin(), report.files.end(), [](const ImportedFile& a, const ImportedFile& b) {
        return CardFileIndex(a.id) < CardFileIndex(b.id);
    });
    return report;
}

DocumentImport ImportDocument(FileSystem& fs, const std::string& folder, std::string_view text, bool dryRun,
                              history::WriteRecorder* recorder) {
    const DecodedCard decoded = CardFromText(text);
    // A document with any problem returns before ImportCard runs, so nothing is settled, held or
    // written.
    if (decoded.error) return {decoded.error, {}};
    return {std::nullopt, ImportCard(fs, folder, decoded.card, dryRun, recorder)};
}

}  // namespace core::cardjson
