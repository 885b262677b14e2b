// restore FOLDER ENTRY [--dry-run], restore FOLDER --all-before TIME [--dry-run]: puts a card
// file back as it was before one kept write, or the whole card as it was at a moment. Each file
// is replaced in one step through the store and recorded in turn, so a restore can be undone.
#include <iostream>
#include <memory>

#include "core/history/Restore.h"
#include "core/text/FileErrorText.h"
#include "core/text/CardWords.h"
#include "core/text/HistoryTexts.h"
#include "core/text/Printable.h"
#include "tools/card/CardSource.h"
#include "tools/card/Commands.h"
#include "tools/card/HistorySource.h"
#include "tools/card/ToolLanguage.h"

namespace cardtool {

namespace {

// Turns a history text into a std::string so that `+` can join it to the values that follow it.
std::string Word(const char* key) { return std::string(core::HistoryWord(key)); }

// The steps the options ask for; none after saying why on stderr.
std::optional<std::vector<core::history::RestoreStep>> StepsAsked(core::history::CardHistory& history,
                                                                  const std::optional<std::uint64_t>& id,
                                                                  const std::string& moment) {
    // With an ENTRY, the restore is the one step undoing that entry. The entry must name a card
    // file and must have had content before the write; otherwise each case is refused with its own
    // complaint.
    if (id) {
        const auto entry = EntryOf("restore", history, *id);
        if (!entry) return std::nullopt;
        if (!core::history::CardFileOfEntry(*entry)) {
            Complain("restore", Word("error.damaged") + core::Printable(entry->file));
            return std::nullopt;
        }
        if (!entry->before) {
            Complain("restore", core::SaidOf(entry->file, Word("restore.was-absent")));
            return std::nullopt;
        }
        return std::vector{core::history::StepUndoing(*entry)};
    }
    // Otherwise the --all-before moment is parsed and the steps come from the whole history, and
    // an unreadable history is reported with the history's folder.
    const auto when = core::history::ParseIsoTime(moment);
    if (!when) {
        Complain("restore", Word("error.bad-time") + moment);
        return std::nullopt;
    }
    const auto entries = history.Entries();
    if (!entries.ok()) {
        Complain("restore", Word("error.damaged") + history.Folder());
        return std::nullopt;
    }
    return core::history::StepsToMoment(*entries, *when);
}

}  // namespace

void AddRestoreCommand(CLI::App& app, int& exitCode) {
    struct Options {
        std::string folder;
        std::optional<std::uint64_t> entry;
        std::string allBefore;
        bool dryRun = false;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand(
        "restore",
        Tr(TAVREL_TRANSLATE_NOOP(
            "CardTool",
            "把 FOLDER 中卡的一个文件恢复成写入 ENTRY 之前的样子，或把整张卡恢复成某一时刻的样子。")));
    AddFolderArgument(*command, options->folder);
    command->add_option("ENTRY", options->entry,
                        Tr(TAVREL_TRANSLATE_NOOP(
                            "CardTool", "历史记录的编号（见 history）：它的文件恢复成那次写入之前的内容。")));
    command->add_option("--all-before", options->allBefore,
                        Tr(TAVREL_TRANSLATE_NOOP("CardTool",
                                                 "历史记录中的每个文件都恢复成这一时刻的内容（2026-12-11T08:"
                                                 "00，除非以 Z 或 +08:00 结尾，否则为本地时间）。")));
    AddDryRunFlag(*command, options->dryRun);
    command->callback([options, &exitCode] {
        RunGuarded("restore", exitCode, [&] {
            // Exactly one of ENTRY and --all-before must be given: both or neither is refused
            // before the history is opened.
            if (options->entry.has_value() == !options->allBefore.empty()) {
                Complain("restore", Word("error.one-target"));
                exitCode = kExitFailed;
                return;
            }
            auto recorder = RecorderFor("restore", options->folder);
            if (!recorder) {
                exitCode = kExitFailed;
                return;
            }
            auto history = recorder->HistoryOf(options->folder);
            auto steps = StepsAsked(history, options->entry, options->allBefore);
            if (!steps) {
                exitCode = kExitFailed;
                return;
            }
            // Sets the `unchanged` flags that the report loop reads, before any write, so they
            // also hold for a dry run.
            core::history::MarkUnchanged(*recorder, options->folder, *steps);
            exitCode = kExitClean;
            // An empty step list is still a clean exit: it prints the empty-list text, and the
            // loop prints nothing.
            if (steps->empty()) std::cout << Word("list.empty") << '\n';
            // Every file at once: all or nothing as the next command sees it.
            const auto restored = options->dryRun ? core::history::MultiWriteResult{}
                                                  : core::history::RestoreStepsTo(*recorder, history, options->folder, *steps);
            // Counts the steps that were to be written. `restored.written` says how many
            // succeeded, so when the count reaches it, this step is the one that failed. For
            // example, with written = 2 and a failure, the third written step is reported and the
            // loop stops.
            std::size_t done = 0;
            for (const auto& step : *steps) {
                // A step without content is only reported, and it does not count toward `done`.
                if (!step.content) {
                    std::cout << core::SaidOf(step.name, Word("restore.absent-then")) << '\n';
                    continue;
                }
                if (step.unchanged || options->dryRun) {
                    std::cout << core::SaidOf(step.name, Word(step.unchanged ? "restore.unchanged" : "restore.would")) << '\n';
                    continue;
                }
                // If the failure carries no file error, a generic one naming this step's file is
                // reported, and the exit code becomes kExitFileError.
                if (done++ == restored.written && restored.failure) {
                    Complain("restore", core::FileErrorText(restored.failure->error.value_or(
                                            core::FileError(core::FileErrorCause::Generic, step.name))));
                    exitCode = kExitFileError;
                    break;
                }
                // Steps written before a failure are reported as rolled back when the multi-write
                // undid them.
                std::cout << core::SaidOf(step.name, Word(restored.rolledBack ? "restore.rolled-back" : "restore.done")) << '\n';
            }
            // Checked after the report, whatever the exit code, so a missed history copy is
            // reported even after a failure.
            if (recorder->TakeMissedCopy()) Complain("restore", core::NoHistoryCopyText());
        });
    });
}

}  // namespace cardtool
