#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/cardjson/DocumentLimit.h"
#include "core/fs/FileSystem.h"
#include "tests/support/MemoryFileSystem.h"

// The commands of tavrel-card run in-process, through a file system of the test's own.
namespace commandrun {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// tavrel-card on the cards in `fs`, with `largestDocument` as the largest document import reads,
// keeping the history of what it writes in memory of its own: a test never writes into the
// history of the person running it, and tests run side by side never share one.
class InProcessTool {
public:
    // `historyCapacity`: the most bytes one file of the history can hold (0: no copy fits).
    explicit InProcessTool(core::FileSystem& fs,
                           std::uint64_t largestDocument = core::cardjson::kLargestDocument,
                           std::uint64_t historyCapacity = 64u << 20)
        : m_fs(fs), m_largestDocument(largestDocument), m_history(historyCapacity) {}

    // Runs `tavrel-card <arguments>`, collecting what it says.
    Outcome Run(std::vector<std::string> arguments);

    testsupport::MemoryFileSystem& history() { return m_history; }

private:
    core::FileSystem& m_fs;
    std::uint64_t m_largestDocument;
    testsupport::MemoryFileSystem m_history;
};

// Every file of `fs` and its bytes, to see that nothing changed.
std::map<std::string, testsupport::Bytes> Files(const testsupport::MemoryFileSystem& fs);

// Runs `arguments`, "F" standing for the folder of the test's card (cardfixtures::kFolder).
Outcome RunOnCard(InProcessTool& tool, std::vector<std::string> arguments);

// Runs `arguments` on the card in `fs` and expects them refused: `exitCode`, `err` a part of what
// is said on stderr, nothing on stdout, and every file of `fs` as it was.
void ExpectRefusal(testsupport::MemoryFileSystem& fs, const std::vector<std::string>& arguments, int exitCode,
                   const std::string& err);

// Runs `arguments` on the card in `memory` with no disk space left, and expects a file error
// that says the disk is full and ends with `lastWords`, no line saying a file was written, and
// every file of `memory` as it was.
void ExpectFullDisk(testsupport::MemoryFileSystem& memory, const std::vector<std::string>& arguments,
                    const std::string& lastWords);

// One run on `fs` with a history that ends with it.
Outcome RunCommand(core::FileSystem& fs, std::vector<std::string> arguments,
                   std::uint64_t largestDocument = core::cardjson::kLargestDocument);

}  // namespace commandrun
