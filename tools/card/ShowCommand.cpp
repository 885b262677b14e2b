// show FOLDER [--program NAME]: each file of the card in the window's words, timers one a line.
// A program is read and said one timer at a time, so a card of any size is shown.
#include <iostream>
#include <memory>

#include "core/cardjson/CardFileStream.h"
#include "core/cardjson/CardJson.h"
#include "core/cardjson/CardWordsOf.h"
#include "core/cardjson/DocumentWriter.h"
#include "core/cardjson/TimerJson.h"
#include "tools/card/CardSource.h"
#include "tools/card/Commands.h"
#include "tools/card/ProgramArgument.h"
#include "tools/card/ToolLanguage.h"

namespace cardtool {

namespace {

using namespace core::cardjson;

// Says one file; false when it could not be read whole.
bool ShowFile(const std::string& folder, core::CardFileId id) {
    NoteWorkingOn(core::CardFilePath(folder, id.kind, id.program));
    CardFileStream stream(*Context().fs, folder, id);
    const FileImage& head = stream.Head();
    // A program's head line gets a summary built from its head and its timer count. A file that is
    // not a program, or a program that was not read, gets the plain file summary.
    const bool program = head.state == core::CardFileState::Read && HoldsTimers(id.kind);
    std::cout << FileHeadLine(id, program ? ProgramSummary(HeadToJson(stream), stream.TimerCount())
                                          : FileSummary(FileToJson(head)))
              << '\n';
    // Timers are read one per pass from the stream, so only one is held at a time. The first that
    // cannot be read ends this file with a complaint.
    for (std::size_t i = 0; i < stream.TimerCount(); ++i) {
        const auto timer = stream.Next();
        if (!timer) {
            // Flushed first so that the timers already printed on stdout come out before the
            // complaint.
            std::cout.flush();
            ComplainOf("show", stream.Failure(), FileStem(id));
            return false;
        }
        for (const std::string& line : TimerLines(i, TimerToJson(*timer, id.kind)))
            std::cout << "  " << line << '\n';
    }
    // A missing file counts as whole. Any state other than Read or Absent makes the command end
    // with a file error, even though the file's head line was printed.
    return head.state == core::CardFileState::Read || head.state == core::CardFileState::Absent;
}

int Show(const std::string& folder, const std::string& name) {
    std::optional<core::CardFileId> only;
    // An unknown --program name stops the command before the folder is looked at.
    if (!name.empty() && !(only = CardFileNamed("show", name))) return kExitFailed;
    if (!FolderListed("show", folder)) return kExitFailed;
    bool whole = true;
    for (const core::CardFileId id : core::AllCardFiles()) {
        if (only && id != *only) continue;
        // ShowFile is called first, so every file is still shown after one has failed.
        whole = ShowFile(folder, id) && whole;
    }
    return whole ? kExitClean : kExitFileError;
}

}  // namespace

void AddShowCommand(CLI::App& app, int& exitCode) {
    struct Options {
        std::string folder;
        std::string program;
    };
    auto options = std::make_shared<Options>();
    CLI::App* show =
        app.add_subcommand("show", Tr(TAVREL_TRANSLATE_NOOP("CardTool", "按人读的方式显示 FOLDER 中的卡。")));
    AddFolderArgument(*show, options->folder);
    show->add_option(
        "--program", options->program,
        Tr(TAVREL_TRANSLATE_NOOP(
            "CardTool",
            "只显示这个文件：SCH01 ... SPSCH06、SDATE01 ... SDATE06（可带 .DAT，大小写均可）。")));
    show->callback([options, &exitCode] {
        RunGuarded("show", exitCode, [&] { exitCode = Show(options->folder, options->program); });
    });
}

}  // namespace cardtool
