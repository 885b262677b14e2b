/*
 * Runs the card tool's command-line entry inside the test process and reports its exit code and
 * output. InProcessTool::Run swaps the tool's shared context for one that points at the test's
 * file system and a history held in the tool's own memory, captures stdout and stderr through
 * gtest, and then puts the context and the language back. RunOnCard replaces the "F" placeholder
 * before a run. ExpectRefusal and ExpectFullDisk take a snapshot with Files before the run and
 * compare it afterwards, so they can assert that a run left every file unchanged.
 */
#include "tests/tools/CommandRun.h"

#include <gtest/gtest.h>

#include "tests/cardjson/CardFixtures.h"
#include "tests/support/FaultyFileSystem.h"
#include "tools/card/CardSource.h"
#include "tools/card/CommandLine.h"
#include "tools/card/Commands.h"
#include "tools/card/ToolLanguage.h"

namespace commandrun {

Outcome InProcessTool::Run(std::vector<std::string> arguments) {
    // The context in place before the run is kept by value and put back at the end, so whatever a
    // caller had set survives the run.
    const cardtool::ToolContext kept = cardtool::Context();
    cardtool::Context() = {&m_fs, m_largestDocument,
                           cardtool::HistoryPlace{std::string("/history"), &m_history}};
    Outcome outcome;
    // The program's name goes first, in the place argv[0] holds on a real command line.
    arguments.insert(arguments.begin(), "tavrel-card");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // Chinese unless --lang asks otherwise: the locale of whoever runs the tests is not asked.
    outcome.exitCode = cardtool::RunCommandLine(std::move(arguments), core::Language::Chinese);
    // A --lang in this run may switch the language, so it is set back to Chinese and does not
    // carry over into the next run's expected messages.
    cardtool::SpeakIn(core::Language::Chinese);
    outcome.out = testing::internal::GetCapturedStdout();
    outcome.err = testing::internal::GetCapturedStderr();
    cardtool::Context() = kept;
    return outcome;
}

std::map<std::string, testsupport::Bytes> Files(const testsupport::MemoryFileSystem& fs) {
    std::map<std::string, testsupport::Bytes> files;
    // Two snapshots compare equal only when they hold the same paths with the same bytes, so an
    // added, removed or rewritten file all show up.
    for (const std::string& path : fs.Paths()) files[path] = *fs.FileBytes(path);
    return files;
}

Outcome RunOnCard(InProcessTool& tool, std::vector<std::string> arguments) {
    for (std::string& argument : arguments) {
        // Only an argument that is exactly "F" is replaced; an "F" inside a longer argument stays
        // as it is.
        if (argument == "F") argument = cardfixtures::kFolder;
    }
    return tool.Run(std::move(arguments));
}

void ExpectRefusal(testsupport::MemoryFileSystem& fs, const std::vector<std::string>& arguments, int exitCode,
                   const std::string& err) {
    // The snapshot is taken before the tool is built and run, so anything the run writes shows up
    // as a difference.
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
    // With a space limit of 0 no byte fits, so the first write the command tries fails.
    fs.LimitSpace(0);
    InProcessTool tool(fs);
    const Outcome run = RunOnCard(tool, arguments);
    EXPECT_EQ(run.exitCode, cardtool::kExitFileError);
    EXPECT_NE(run.err.find("磁盘已满"), std::string::npos) << run.err;
    // The last thing said on stderr must be `lastWords`, not just some part of it.
    EXPECT_TRUE(run.err.ends_with(lastWords)) << run.err;
    EXPECT_EQ(run.out.find("已写入"), std::string::npos) << run.out;
    EXPECT_EQ(Files(memory), before);
}

Outcome RunCommand(core::FileSystem& fs, std::vector<std::string> arguments, std::uint64_t largestDocument) {
    // The tool is a temporary, so its in-memory history is dropped as soon as the run returns.
    return InProcessTool(fs, largestDocument).Run(std::move(arguments));
}

}  // namespace commandrun
