#include "tools/card/DraftEdit.h"

#include <iostream>
#include <span>

#include <CLI/CLI.hpp>

#include "core/cardjson/CardJson.h"
#include "core/check/ProgramInPlace.h"
#include "core/cardjson/CardWordsOf.h"
#include "core/cardjson/FileChange.h"
#include "core/editing/DraftFile.h"
#include "core/editing/DraftTexts.h"
#include "core/text/CardWords.h"
#include "core/text/HistoryTexts.h"
#include "tools/card/CardSource.h"
#include "tools/card/Commands.h"
#include "tools/card/FindingLine.h"
#include "tools/card/PendingWrite.h"
#include "tools/card/ToolLanguage.h"

namespace cardtool {

namespace {

using namespace core::cardjson;

// "SPSCH02 第二组程序：无法读取：程序文件比文件头还短，文件已损坏。", as show says it.
std::string UnreadableLine(const core::CardFile& file) {
    FileImage image;
    image.id = file.id;
    image.state = file.state;
    image.damage = file.damage;
    image.failure = file.failure;
    return FileHeadLine(file.id, FileSummary(FileToJson(image)));
}

void Say(std::string_view key) { std::cout << core::CardWord(key) << '\n'; }

// Prints what saving the draft changes in its file, as the history says a write.
void PrintChange(core::CardFileId id, const std::vector<std::uint8_t>& before,
                 const core::ProgramDraft& draft) {
    const std::vector<std::uint8_t> after = core::DraftFileBytes(draft);
    for (const std::string& line :
         DescribeFileChange(id, std::span(before), std::span(after), ChangeWords())) {
        std::cout << line << '\n';
    }
}

// Prints the card's check of the program as edited, errors and warnings (notes leave it fit to
// use); false when errors stop the write.
bool CheckedForWrite(const ProgramEdit& request, const core::ProgramDraft& draft) {
    const auto findings = core::CheckProgramInPlace(*Context().fs, request.folder, request.program, draft.rows());
    // A card that cannot be checked is left to the write to report.
    if (!findings.ok()) return true;
    bool errors = false;
    for (const core::Finding& finding : *findings) {
        if (finding.severity == core::Severity::Note) continue;
        errors = errors || finding.severity == core::Severity::Error;
        (finding.severity == core::Severity::Error ? std::cerr : std::cout) << FindingLine(finding) << '\n';
    }
    if (!errors || request.force) return true;
    Complain(request.command, std::string(core::CardWord("edit.errors-not-written")));
    return false;
}

int Save(const ProgramEdit& request, core::ProgramDraft& draft) {
    auto recorder = ToolRecorder();
    const core::DraftSaving saving = core::SaveDraft(draft, recorder, request.folder);
    TellSettlements(request.command, saving.settled);
    if (saving.noHistoryCopy) Complain(request.command, core::NoHistoryCopyText());
    if (saving.saved) {
        std::cout << core::SaidOf(core::CardFileName(request.program.kind, request.program.program),
                                 core::CardWord("edit.written"))
                  << '\n';
        return kExitClean;
    }
    if (saving.refusal) return Refuse(request.command, request.program, *saving.refusal);
    ComplainOfWrite(request.command, saving.failure.value_or(core::Failure{}));
    Complain(request.command, std::string(core::CardWord("edit.not-written")));
    return kExitFileError;
}

}  // namespace

void AddForceFlag(CLI::App& command, bool& force) {
    command.add_flag("--force", force,
                     Tr(TAVREL_TRANSLATE_NOOP("CardTool", "检查发现错误时也写入（默认不写入）。")));
}

int Refuse(const std::string& command, core::CardFileId program, const core::DraftRefusal& refusal) {
    // The draft's rows are the program's timers in their order, so its sentence numbers them.
    Complain(command, core::SaidOf(FileHeading(program), core::DraftRefusalText(refusal)));
    return kExitFailed;
}

int EditProgram(const ProgramEdit& request, const DraftEditing& edit) {
    if (!FolderListed(request.command, request.folder)) return kExitFailed;
    const core::CardFileId id = request.program;
    NoteWorkingOn(core::CardFilePath(request.folder, id.kind, id.program));
    core::DraftOpening opened = core::OpenDraft(*Context().fs, request.folder, id.kind, id.program);
    if (!opened.draft) {
        // Nobody edits half a file.
        Complain(request.command, UnreadableLine(opened.file));
        return kExitFileError;
    }
    core::ProgramDraft& draft = *opened.draft;
    // A program without a file is said as an empty one, so that every new timer is listed.
    const std::vector<std::uint8_t> before = core::DraftFileBytes(draft);
    const std::vector<core::TimerData> rowsBefore = draft.rows();
    if (const auto refused = edit(draft)) return *refused;
    // The same timers (none for a program without a file) leave the file as it is: an edit that
    // moved nothing is no write.
    if (draft.rows() == rowsBefore) {
        Say("edit.unchanged");
        return kExitClean;
    }
    // A dry run must not promise what the save would refuse.
    if (draft.size() > core::kMaxTimers)
        return Refuse(request.command, id, {core::DraftProblem::TooManyRows, {}});
    PrintChange(id, before, draft);
    if (!CheckedForWrite(request, draft)) return kExitFindings;
    if (!request.dryRun) return Save(request, draft);
    Say("edit.dry-run");
    return kExitClean;
}

}  // namespace cardtool
