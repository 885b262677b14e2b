#pragma once

// The road of a command that edits one program as a whole: the card settled, the program's draft
// opened and edited, what would change said the way diff says it, then the draft saved in one
// step through the card's history, unless it is a dry run.

#include <functional>
#include <optional>
#include <string>

#include "core/card/CardFiles.h"
#include "core/editing/ProgramDraft.h"

namespace CLI {
class App;
}

namespace cardtool {

struct ProgramEdit {
    std::string command;  // as the messages name it: "shift"
    std::string folder;
    core::CardFileId program{};
    bool dryRun = false;
    bool force = false;  // write even a program whose check finds errors
};

// Edits the draft: none when done, otherwise the exit code after saying on stderr why not.
using DraftEditing = std::function<std::optional<int>(core::ProgramDraft& draft)>;

// Runs `edit` on the program's draft and saves it; gives the exit code. The card's check of the
// program as edited is printed first; errors among its findings write nothing (exit 1) unless
// `force`.

int EditProgram(const ProgramEdit& request, const DraftEditing& edit);

// Adds --force to a command that edits a program.
void AddForceFlag(CLI::App& command, bool& force);

// Says on stderr why the draft of `program` refused: its sentence, after the program's heading.
// Gives the exit code of a refusal.
int Refuse(const std::string& command, core::CardFileId program, const core::DraftRefusal& refusal);

}  // namespace cardtool
