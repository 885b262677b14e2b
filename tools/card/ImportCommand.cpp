// import FILE FOLDER [--dry-run]: checks the whole document, then writes the files it describes
// that differ from the card's, each reported on its own line.
#include <memory>

#include "core/cardjson/ImportCard.h"
#include "core/text/FileErrorText.h"
#include "tools/card/CardSource.h"
#include "tools/card/Commands.h"
#include "tools/card/ImportReportLines.h"
#include "tools/card/PendingWrite.h"
#include "tools/card/ToolLanguage.h"

namespace cardtool {

// Registers import FILE FOLDER. The callback checks that the folder can be listed, settles writes
// left half-way, reads the document and hands it to ImportDocument with the dry-run flag and a
// recorder for history.
void AddImportCommand(CLI::App& app, int& exitCode) {
    struct Options {
        std::string file;
        std::string folder;
        bool dryRun = false;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand(
        "import", Tr(TAVREL_TRANSLATE_NOOP("CardTool", "把 JSON 文档 FILE 描述的卡写入 FOLDER。")));
    command
        ->add_option("FILE", options->file,
                     Tr(TAVREL_TRANSLATE_NOOP("CardTool", "文档，即 export 写出的那种。")))
        ->required();
    AddFolderArgument(*command, options->folder);
    AddDryRunFlag(*command, options->dryRun);
    command->callback([options, &exitCode] {
        RunGuarded("import", exitCode, [&] {
            core::FileSystem& fs = *Context().fs;
            // Listing only proves the folder is readable before anything else touches it; a
            // failure without its own error is reported as a generic one for the folder.
            if (auto listed = fs.ListFolder(options->folder); !listed.ok()) {
                Complain("import", core::FileErrorText(listed.error().value_or(
                                       core::FileError(core::FileErrorCause::Generic, options->folder))));
                exitCode = kExitFailed;
                return;
            }
            // Settling comes before the document is read, so a write cut short earlier is dealt
            // with even when the document itself cannot be read.
            SettleCard("import", options->folder);
            const auto text = DocumentText("import", options->file);
            auto recorder = ToolRecorder();
            // When no text was read, a default DocumentImport stands in so one check below covers
            // both failures; only an import error is reported here.
            const auto imported = text ? core::cardjson::ImportDocument(fs, options->folder, *text, options->dryRun, &recorder)
                                       : core::cardjson::DocumentImport{};
            if (!text || imported.error) {
                if (imported.error) ComplainAbout("import", options->file, *imported.error);
                exitCode = kExitFailed;
                return;
            }
            // From here the exit code follows the report alone: clean, or a file error when the
            // write failed.
            exitCode = TellImport("import", imported.report);
        });
    });
}

}  // namespace cardtool
