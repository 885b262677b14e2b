// tavrel-card: the command line's parts are put together in CommandLine.cpp; what each command
// does lives in its own file.
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "core/fs/ProcessSetup.h"
#include "core/text/CardWords.h"
#include "tools/card/CommandLine.h"
#include "tools/card/Commands.h"
#include "tools/card/Utf8Arguments.h"

int main(int argc, char** argv) {
    // A write past the file size limit must fail as a full disk, not kill the program.
    core::IgnoreFileSizeSignal();
    try {
        const core::Language locale = core::ChooseLanguage(std::nullopt, std::getenv("LC_ALL"),
                                                           std::getenv("LC_MESSAGES"), std::getenv("LANG"));
        return cardtool::RunCommandLine(cardtool::Utf8Arguments(argc, argv), locale);
    } catch (const std::bad_alloc&) {
        // Each command names its own file; this is the command line before any command ran.
        std::cerr << "tavrel-card: " << core::CardWord("tool.out-of-memory") << '\n';
        return cardtool::kExitFailed;
    } catch (const std::exception& e) {
        std::cerr << "tavrel-card: " << core::CardWord("tool.unexpected") << e.what() << '\n';
        return cardtool::kExitFailed;
    }
}
