// Arbitrary text read as each of the history's own files (an entry, a plan, the settings), which
// anyone who can write into the history folder can plant: each is refused or read, never half;
// what reads is stored and read back as itself; the cap is a cap.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/fs/Path.h"
#include "core/history/CardHistory.h"
#include "core/history/CardPlan.h"
#include "core/history/HistoryEntry.h"
#include "fuzz/Check.h"
#include "tests/support/MemoryFileSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto entry = core::history::DecodeEntry(text)) {
        FUZZ_CHECK(core::history::DecodeEntry(core::history::EncodeEntry(*entry)) == entry);
    }
    if (const auto plan = core::history::DecodePlan(text)) {
        const auto again = core::history::DecodePlan(core::history::EncodePlan(*plan));
        FUZZ_CHECK(again && again->changes == plan->changes);
    }
    testsupport::MemoryFileSystem fs;
    fs.SetFile(core::JoinPath("/history", "settings.json"), {data, data + size});
    const auto cap = core::history::CapOfRoot(fs, std::string("/history"));
    FUZZ_CHECK(cap.bytes > 0);
    FUZZ_CHECK(!cap.refused || cap.bytes == core::history::kDefaultCapBytes);
    return 0;
}
