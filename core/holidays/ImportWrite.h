#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fs/FileSystem.h"
#include "core/fs/Result.h"
#include "core/history/PendingPlan.h"
#include "core/history/WriteRecorder.h"
#include "core/holidays/ImportPlan.h"

namespace core::holidays {

// What writing an import did.
struct ImportWrite {
    bool refused = false;                 // the plan cannot be written (ImportPlan::CanWrite): nothing written
    // A file changed (or made) since the plan was made: nothing written.
    std::optional<CardFileId> changedMeanwhile;
    std::vector<CardFileId> written;  // the files written: the lists in the plan's order, then the
                                      // silent program
    std::optional<Failure> failure;       // the list that could not be held or written
    bool rolledBack = false;              // after the failure, the lists written got their old contents back
    std::vector<std::string> left;        // files the roll-back found changed by another program
    // A list was written, but the history on this computer has no copy of what it held; then the
    // import is not all or nothing either.
    bool noHistoryCopy = false;
    // A write of several files cut short on this card, finished or undone before this one.
    std::vector<history::PlanSettlement> settled;
};

// Writes the silent program and the lists of `plan` that change into the card in `folder`, all or nothing as the next
// command sees it (history::WriteAllOrNothing), each recorded in the card's history as a holiday
// import through `recorder`. A write of several files left half-way on that card is settled
// first. Every file is held before the first is written; one that is busy, larger than any valid
// one, or no longer what the plan was made from stops the import with nothing written.
ImportWrite WriteImport(FileSystem& fs, const std::string& folder, const ImportPlan& plan,
                        history::WriteRecorder& recorder);

}  // namespace core::holidays
