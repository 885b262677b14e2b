#include "tests/tools/CommandRun.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "tests/cardjson/CardFixtures.h"
#include "tests/support/FaultyFileSystem.h"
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
    for (const auto add : {cardtool::AddCheckCommand, cardtool::AddShowCommand, cardtool::AddExportCommand,
                           cardtool::AddImportCommand, cardtool::AddDiffCommand, cardtool::AddHistoryCommand,
                           cardtool::AddRestoreCommand, cardtool::AddShiftCommand,
                           cardtool::AddGenerateCommand, cardtool::AddHolidaysCommand}) {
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

std::map<std::string, testsupport::Bytes> Files(const testsupport::MemoryFileSystem& fs) {
    std::map<std::string, testsupport::Bytes> files;
    for (const std::string& path : fs.Paths()) files[path] = *fs.FileBytes(path);
    return files;
}

Outcome RunOnCard(InProcessTool& tool, std::vector<std::string> arguments) {
    for (std::string& argument : arguments) {
        if (argument == "F") argument = cardfixtures::kFolder;
    }
    return tool.Run(std::move(arguments));
}

void ExpectRefusal(testsupport::MemoryFileSystem& fs, const std::vector<std::string>& arguments, int exitCode,
                   const std::string& err) {
    const auto before = Files(fs);
    InProcessTool tool(fs);
    const Outcome run = RunOnCard(tool, arguments);
    EXPECT_EQ(run.exitCode, exitCode) << run.err;
    EXPECT_NE(run.err.find(err), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Files(fs), before);
}

void ExpectFullDisk(testsupport::MemoryFileSystem& memory, const std::vector<std::string>& arguments,
                    const std::string& lastWords) {
    const auto before = Files(memory);
    testsupport::FaultyFileSystem fs(memory);
    fs.LimitSpace(0);
    InProcessTool tool(fs);
    const Outcome run = RunOnCard(tool, arguments);
    EXPECT_EQ(run.exitCode, cardtool::kExitFileError);
    EXPECT_NE(run.err.find("磁盘已满"), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.ends_with(lastWords)) << run.err;
    EXPECT_EQ(run.out.find("已写入"), std::string::npos) << run.out;
    EXPECT_EQ(Files(memory), before);
}

Outcome RunCommand(core::FileSystem& fs, std::vector<std::string> arguments, std::uint64_t largestDocument) {
    return InProcessTool(fs, largestDocument).Run(std::move(arguments));
}

}  // namespace commandrun
