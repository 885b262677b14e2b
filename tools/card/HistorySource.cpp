/*
 * Shared helpers for the history command: one opens a recorder for a card folder, one looks up an
 * entry by number, and two word an entry for output. RecorderFor first checks that the folder can
 * be listed, then that the recorder has a root, then settles writes cut short there and reports
 * them before handing the recorder back.
 */
#include "tools/card/HistorySource.h"

#include "core/fs/FileSystem.h"
#include "core/text/FileErrorText.h"
#include "core/text/HistoryTexts.h"
#include "core/text/Printable.h"
#include "tools/card/CardSource.h"
#include "tools/card/PendingWrite.h"

namespace cardtool {

std::optional<core::history::WriteRecorder> RecorderFor(const std::string& command, const std::string& folder) {
    core::FileSystem& fs = *Context().fs;
    // The listing itself is thrown away; it only proves the folder can be read, and a failure that
    // carries no error is reported as a generic one naming the folder.
    if (auto listed = fs.ListFolder(folder); !listed.ok()) {
        Complain(command, core::FileErrorText(listed.error().value_or(core::FileError(core::FileErrorCause::Generic, folder))));
        return std::nullopt;
    }
    core::history::WriteRecorder recorder = ToolRecorder();
    if (!recorder.Root()) {
        Complain(command, std::string(core::HistoryWord("error.no-place")));
        return std::nullopt;
    }
    recorder.SettlePending(folder);
    TellSettlements(command, recorder.TakeSettlements());
    return recorder;
}

std::optional<core::history::Entry> EntryOf(const std::string& command, core::history::CardHistory& history,
                                            std::uint64_t id) {
    auto entry = history.FindEntry(id);
    if (entry.ok()) return *entry;
    // Only a damaged history gets its own error text; any other failure, including one with no
    // error given, is reported as no entry with this number.
    if (entry.error() && entry.error()->cause() == core::FileErrorCause::Damaged) {
        Complain(command, core::FileErrorText(*entry.error()));
        return std::nullopt;
    }
    Complain(command, std::string(core::HistoryWord("error.no-entry")) + std::to_string(id));
    return std::nullopt;
}

std::string CommandWords(const core::history::Entry& entry) {
    return std::string(core::HistoryWord("command." + std::string(core::history::CommandKey(entry.command))));
}

// Fields are joined by two spaces: number, local time, printable file name, then the command in
// the card's words.
std::string EntryLine(const core::history::Entry& entry) {
    return std::to_string(entry.id) + "  " + core::history::IsoLocalTime(entry.unixMillis) + "  " + core::Printable(entry.file) + "  " +
           CommandWords(entry);
}

}  // namespace cardtool
