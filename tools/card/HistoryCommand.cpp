// history FOLDER [--json] [--show ENTRY]: the writes this computer kept of the card in FOLDER,
// newest first, or what one of them changed.
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/text/HistoryTexts.h"
#include "tools/card/CardSource.h"
#include "tools/card/Commands.h"
#include "tools/card/HistoryChange.h"
#include "tools/card/HistorySource.h"
#include "tools/card/ToolLanguage.h"

namespace cardtool {

namespace {

// An entry as the history stores it, with its command in the card's words beside its key.
nlohmann::ordered_json EntryJson(const core::history::Entry& entry) {
    // Starts from the history's own encoding of the entry, parsed back as ordered JSON so the
    // stored keys keep the order that encoding gives them.
    auto json = nlohmann::ordered_json::parse(core::history::EncodeEntry(entry));
    json["command_text"] = CommandWords(entry);
    return json;
}

}  // namespace

// The options live in a shared_ptr because CLI11 fills them while parsing and runs the callback
// later, after this function has returned; the callback's copy keeps them alive.
void AddHistoryCommand(CLI::App& app, int& exitCode) {
    struct Options {
        std::string folder;
        bool json = false;
        std::optional<std::uint64_t> show;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand(
        "history",
        Tr(TAVREL_TRANSLATE_NOOP("CardTool", "列出本机保存的 FOLDER 中卡的写入记录，最新的在前。")));
    AddFolderArgument(*command, options->folder);
    command->add_flag("--json", options->json,
                      Tr(TAVREL_TRANSLATE_NOOP("CardTool", "以 JSON 数组输出记录。")));
    command->add_option("--show", options->show,
                        Tr(TAVREL_TRANSLATE_NOOP("CardTool", "说出这个编号的记录改变了什么。")));
    command->callback([options, &exitCode] {
        RunGuarded("history", exitCode, [&] {
            // RecorderFor has already said why there is no recorder (an unreadable folder or no
            // history place), so only the exit code is set here.
            auto recorder = RecorderFor("history", options->folder);
            if (!recorder) {
                exitCode = kExitFailed;
                return;
            }
            auto history = recorder->HistoryOf(options->folder);
            // --show prints the entry's own line, then its change lines indented two spaces, and
            // skips the listing below entirely.
            if (options->show) {
                const auto entry = EntryOf("history", history, *options->show);
                if (!entry) {
                    exitCode = kExitFailed;
                    return;
                }
                std::cout << EntryLine(*entry) << '\n';
                const auto lines = ChangeLines("history", history, *entry);
                // A number with no entry is a usage failure, while an entry whose change cannot be
                // described is a file error.
                if (!lines) {
                    exitCode = kExitFileError;
                    return;
                }
                for (const std::string& line : *lines) std::cout << "  " << line << '\n';
                exitCode = kExitClean;
                return;
            }
            // Listing reads every entry at once; on failure the message names the history folder
            // rather than one entry's file.
            const auto entries = history.Entries();
            if (!entries.ok()) {
                Complain("history", std::string(core::HistoryWord("error.damaged")) + history.Folder());
                exitCode = kExitFileError;
                return;
            }
            // --json prints an array even when there are no entries ("[]"), whereas the text form
            // prints a list.empty line in place of nothing.
            if (options->json) {
                auto array = nlohmann::ordered_json::array();
                for (const auto& entry : *entries) array.push_back(EntryJson(entry));
                std::cout << array.dump(2) << '\n';
            } else if (entries->empty()) {
                std::cout << core::HistoryWord("list.empty") << '\n';
            } else {
                for (const auto& entry : *entries) std::cout << EntryLine(entry) << '\n';
            }
            exitCode = kExitClean;
        });
    });
}

}  // namespace cardtool
