/*
 * Reports an import-style write and turns it into an exit code. Settlements of earlier cut-short
 * writes come first, then one stdout line per file with its outcome, then a missing history copy
 * and the failure on stderr. Outcomes map to word keys in one switch.
 */
#include "tools/card/ImportReportLines.h"

#include <algorithm>
#include <iostream>

#include "core/text/CardWords.h"
#include "core/text/HistoryTexts.h"
#include "tools/card/CardSource.h"
#include "tools/card/Commands.h"
#include "tools/card/PendingWrite.h"

namespace cardtool {

namespace {

using core::cardjson::ImportOutcome;

const char* OutcomeKey(ImportOutcome outcome) {
    switch (outcome) {
    case ImportOutcome::Written: return "import.written";
    case ImportOutcome::WouldWrite: return "import.would-write";
    case ImportOutcome::Unchanged: return "import.unchanged";
    case ImportOutcome::LeftAbsent: return "import.left-absent";
    case ImportOutcome::RolledBack: return "import.rolled-back";
    // LeftUnreadable leaves the switch so every path ends at the final return, which also covers
    // any value outside the listed outcomes.
    case ImportOutcome::LeftUnreadable: break;
    }
    return "import.left-unreadable";
}

}  // namespace

int TellImport(const std::string& command, const core::cardjson::ImportReport& report) {
    TellSettlements(command, report.settled);
    for (const auto& file : report.files) {
        std::cout << core::SaidOf(core::CardFileName(file.id.kind, file.id.program),
                                 core::CardWord(OutcomeKey(file.outcome)))
                  << '\n';
    }
    if (report.noHistoryCopy) Complain(command, core::NoHistoryCopyText());
    if (!report.failure) return kExitClean;
    ComplainOfWrite(command, *report.failure);
    // The "not written" line is added only when no file reached Written; a failure after some
    // writes still gives a file error, but without that line.
    const bool nothingWritten = std::none_of(report.files.begin(), report.files.end(),
                                             [](const auto& file) { return file.outcome == ImportOutcome::Written; });
    if (nothingWritten) Complain(command, std::string(core::CardWord("import.not-written")));
    return kExitFileError;
}

}  // namespace cardtool
