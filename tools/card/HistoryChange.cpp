/*
 * Describes what one history entry changed as lines for the named command to print, or says the
 * entry is damaged and gives nothing back.
 */
#include "tools/card/HistoryChange.h"

#include "core/cardjson/EntryChange.h"
#include "core/text/HistoryTexts.h"
#include "core/text/Printable.h"
#include "tools/card/CardSource.h"

namespace cardtool {

std::optional<std::vector<std::string>> ChangeLines(const std::string& command, core::history::CardHistory& history,
                                                    const core::history::Entry& entry) {
    auto lines = core::cardjson::DescribeEntry(history, entry);
    if (!lines.ok()) {
        Complain(command, std::string(core::HistoryWord("error.damaged")) + core::Printable(entry.file));
        return std::nullopt;
    }
    // An entry that changed nothing still gets one line, so a caller that gets lines back always
    // has something to print.
    if (lines->empty()) lines->emplace_back(core::HistoryWord("change.none"));
    return std::move(*lines);
}

}  // namespace cardtool
