/*
 * Turns the card's history entries into restore steps and writes them back to the card files.
 * CardFileOfEntry ties an entry to a card file by name. StepUndoing and StepsToMoment choose a
 * kept content for each file. MarkUnchanged compares each step with what the file holds now, so
 * RestoreStepsTo can skip it. RestoreStepTo writes one file through the recorder, while
 * RestoreStepsTo reads every content and holds every file before handing the writes over together.
 */
#include "core/history/Restore.h"

#include <map>

#include "core/fs/AtomicReplace.h"

namespace core::history {

// A linear search over every card file's name. An entry whose file matches none of them gives
// none, which is how callers skip entries that are not card files.
std::optional<CardFileId> CardFileOfEntry(const Entry& entry) {
    for (const CardFileId id : AllCardFiles()) {
        if (CardFileName(id.kind, id.program) == entry.file) return id;
    }
    return std::nullopt;
}

RestoreStep StepUndoing(const Entry& entry) {
    RestoreStep step;
    // An entry naming no card file still gives a step: a default CardFileId, but the entry's own
    // name.
    step.file = CardFileOfEntry(entry).value_or(CardFileId{});
    step.name = entry.file;
    // Undoing an entry puts back what it found. When the file did not exist before, the step has
    // no content, and RestoreStepTo refuses it.
    step.content = entry.before;
    return step;
}

std::vector<RestoreStep> StepsToMoment(const std::vector<Entry>& entries, std::int64_t moment) {
    // Per file: the last entry at or before the moment says what it held then (its after); with
    // none, the first entry after it (its before).
    std::map<std::size_t, const Entry*> lastBefore, firstAfter;
    for (const Entry& entry : entries) {
        const auto id = CardFileOfEntry(entry);
        if (!id) continue;
        const std::size_t index = CardFileIndex(*id);
        // The moment is inclusive, and the winner is picked by id, not time. Take one file with id
        // 3 at t=100 and id 5 at t=200. A moment of 150 takes id 3's after. A moment of 50 takes
        // id 3's before.
        if (entry.unixMillis <= moment) {
            const Entry*& last = lastBefore[index];
            if (!last || entry.id > last->id) last = &entry;
        } else {
            const Entry*& first = firstAfter[index];
            if (!first || entry.id < first->id) first = &entry;
        }
    }
    std::vector<RestoreStep> steps;
    for (const CardFileId id : AllCardFiles()) {
        const std::size_t index = CardFileIndex(id);
        // Steps start as not unchanged; MarkUnchanged decides that later.
        RestoreStep step{id, CardFileName(id.kind, id.program), std::nullopt, false};
        if (const auto found = lastBefore.find(index); found != lastBefore.end()) {
            step.content = found->second->after;
        } else if (const auto next = firstAfter.find(index); next != firstAfter.end()) {
            step.content = next->second->before;
        } else {
            // A card file that no entry names gets no step at all.
            continue;
        }
        steps.push_back(step);
    }
    return steps;
}

void MarkUnchanged(WriteRecorder& recorder, const std::string& cardFolder, std::vector<RestoreStep>& steps) {
    for (RestoreStep& step : steps) {
        const auto now = recorder.Before(CardFilePath(cardFolder, step.file.kind, step.file.program));
        // A file that could not be read is never marked unchanged, so it is still written.
        step.unchanged = now.known && now.version == step.content;
    }
}

Result<> RestoreStepTo(WriteRecorder& recorder, CardHistory& history, const std::string& cardFolder,
                       const RestoreStep& step) {
    const std::string path = CardFilePath(cardFolder, step.file.kind, step.file.program);
    // A step without content fails as FileNotFound before anything is opened or recorded.
    if (!step.content) return OpenFailure(FileError(FileErrorCause::FileNotFound, path));
    // Going through Record settles any pending plan of this card first, and records the restore as
    // a history entry.
    return recorder.Record(path, Command::Restore, [&]() -> Result<> {
        auto held = HoldToReplace(recorder.CardFiles(), path, LargestReplacedSize(step.file.kind));
        if (!held.ok()) return held.failure();
        const auto placed = ReplaceFileContents(
            recorder.CardFiles(), path, [&](File& out) {
                // The kept content is streamed piece by piece into the held file rather than read
                // whole.
                return history.ReadVersionInPieces(*step.content, [&out](std::span<const std::uint8_t> piece) {
                    return out.Write(piece);
                });
            },
            std::move(*held));
        if (!placed.ok()) return placed.failure();
        return {};
    });
}

MultiWriteResult RestoreStepsTo(WriteRecorder& recorder, CardHistory& history, const std::string& cardFolder,
                                const std::vector<RestoreStep>& steps) {
    const auto refused = [](Failure failure) {
        MultiWriteResult result;
        result.failure = std::move(failure);
        return result;
    };
    std::vector<FileWrite> writes;
    for (const RestoreStep& step : steps) {
        // Steps already matching the file, or having no content, are left out of the write.
        if (step.unchanged || !step.content) continue;
        const std::string path = CardFilePath(cardFolder, step.file.kind, step.file.program);
        auto bytes = history.ReadVersion(*step.content);
        // Each content is read and each file held before anything is written, so one failure
        // leaves the card untouched.
        if (!bytes.ok()) return refused(bytes.failure());
        auto held = HoldToReplace(recorder.CardFiles(), path, LargestReplacedSize(step.file.kind));
        if (!held.ok()) return refused(held.failure());
        writes.push_back({path, std::move(*bytes), std::move(*held)});
    }
    return WriteAllOrNothing(recorder, recorder.CardFiles(), cardFolder, Command::Restore, std::move(writes));
}

}  // namespace core::history
