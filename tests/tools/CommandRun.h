#pragma once

#include <cstdint>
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

// One run on `fs` with a history that ends with it.
Outcome RunCommand(core::FileSystem& fs, std::vector<std::string> arguments,
                   std::uint64_t largestDocument = core::cardjson::kLargestDocument);

}  // namespace commandrun
