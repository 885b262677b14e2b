#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/card/Card.h"
#include "core/editing/ProgramDraft.h"
#include "core/fs/FileError.h"
#include "core/fs/FileSystem.h"
#include "core/history/CardPlan.h"
#include "core/history/WriteRecorder.h"

namespace core {

// A draft read from its program file, or why there is none. An absent file gives an empty draft
// with no basis; a damaged, busy or unreadable one gives no draft (nobody edits half a file) and
// `file` says what became of it, as the card reader says it.
struct DraftOpening {
    std::optional<ProgramDraft> draft;
    CardFile file;
};
DraftOpening OpenDraft(FileSystem& fs, const std::string& folder, CardFileKind kind, int program);

// What a save did. Saved: the file holds the draft's rows, which are now its saved state.
// Otherwise nothing was written and the draft is as it was: `refusal` (TooManyRows, FileChanged,
// TooManyMusicFiles, MusicNameTooLong with the rows) or `failure` (the file error) says why.
struct DraftSaving {
    bool saved = false;
    std::optional<DraftRefusal> refusal;
    std::optional<Failure> failure;
    // The write changed the card file, but the history on this computer has no copy of it.
    bool noHistoryCopy = false;
    // A write of several files cut short on this card, finished or undone before this save.
    std::vector<history::PlanSettlement> settled;
};

// Writes the draft as its program file in `folder` in one atomic rewrite (read back before it
// takes the old file's place), only while the file still holds what the draft was read from
// (its basis; no file when it has none). Goes through `recorder` into the card's history as
// Command::BulkEdit, through the recorder's card file system. A draft holding what its file
// holds writes nothing and counts as saved.
DraftSaving SaveDraft(ProgramDraft& draft, history::WriteRecorder& recorder, const std::string& folder);

// The bytes of the program file the draft would write as a new file (a rewrite keeps the old
// header's program and reserved fields); none for a draft that a save refuses (TooManyRows,
// music that does not fit).
std::vector<std::uint8_t> DraftFileBytes(const ProgramDraft& draft);

}  // namespace core
