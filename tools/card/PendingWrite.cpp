/*
 * Says on stderr how writes cut short on a card were settled. SettleCard makes a fresh recorder,
 * settles the folder, reports each settlement with the files it left, and then any missed history
 * copy; Sentence builds each line from a keyed lead-in and a joined list of file names.
 */
#include "tools/card/PendingWrite.h"

#include "core/history/WriteRecorder.h"
#include "core/text/HistoryTexts.h"
#include "core/text/Printable.h"
#include "tools/card/CardSource.h"

namespace cardtool {

namespace {

// For files "a" and "b" the result is the key's words, "a", the separator, then "b"; an empty list
// gives the key's words alone.
std::string Sentence(std::string_view key, const std::vector<std::string>& files) {
    std::string line(core::HistoryWord(key));
    for (std::size_t k = 0; k < files.size(); ++k) {
        if (k > 0) line += core::HistoryWord("plan.separator");
        line += core::Printable(files[k]);  // a plan's names are read from the history folder
    }
    return line;
}

}  // namespace

void TellSettlements(const std::string& command, const std::vector<core::history::PlanSettlement>& settled) {
    for (const auto& settlement : settled) {
        Complain(command, Sentence(core::history::SettlementKey(settlement.outcome), settlement.files));
        TellLeft(command, settlement.left);
    }
}

void TellLeft(const std::string& command, const std::vector<std::string>& left) {
    if (!left.empty()) Complain(command, Sentence("plan.left", left));
}

void SettleCard(const std::string& command, const std::string& folder) {
    core::history::WriteRecorder recorder = ToolRecorder();
    recorder.SettlePending(folder);
    TellSettlements(command, recorder.TakeSettlements());
    // The missed copy is taken only after the settlements are reported, so that warning comes
    // last.
    if (recorder.TakeMissedCopy()) Complain(command, core::NoHistoryCopyText());
}

}  // namespace cardtool
