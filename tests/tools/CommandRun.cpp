#include "tests/tools/CommandRun.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "tools/card/CardSource.h"
#include "tools/card/Commands.h"

namespace commandrun {

Outcome InProcessTool::Run(std::vector<std::string> arguments) {
    const cardtool::ToolContext kept = cardtool::Context();
    cardtool::Context() = {&m_fs, m_largestDocument,
                           cardtool::HistoryPlace{std::string("/history"), &m_history}};
    CLI::App app;
    app.require_subcommand(1);
    Outcome outcome;
    for (const auto add :
         {cardtool::AddCheckCommand, cardtool::AddShowCommand, cardtool::AddExportCommand,
          cardtool::AddImportCommand, cardtool::AddDiffCommand, cardtool::AddHistoryCommand,
          cardtool::AddRestoreCommand, cardtool::AddShiftCommand, cardtool::AddGenerateCommand}) {
        add(app, outcome.exitCode);
    }
    arguments.insert(arguments.begin(), "tavrel-card");
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    try {
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::ParseError& e) {
        // As the program ends on a command line it cannot take.
        outcome.exitCode = app.exit(e) == 0 ? cardtool::kExitClean : cardtool::kExitFailed;
    }
    outcome.out = testing::internal::GetCapturedStdout();
    outcome.err = testing::internal::GetCapturedStderr();
    cardtool::Context() = kept;
    return outcome;
}

Outcome RunCommand(core::FileSystem& fs, std::vector<std::string> arguments, std::uint64_t largestDocument) {
    return InProcessTool(fs, largestDocument).Run(std::move(arguments));
}

}  // namespace commandrun
