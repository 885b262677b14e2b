// The forms the history stores: the names of contents, the entries, the moments.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/history/HistoryEntry.h"
#include "core/history/Sha256.h"

namespace {

using core::history::Command;
using core::history::Entry;
using core::history::Version;

// Feeds the text to a new hash in slices of `piece` bytes, with the last slice shorter when the
// size is not a multiple of `piece`. The empty text makes no Add call at all, so that case checks
// the digest of a hash that was never fed.
std::string Digest(const std::string& text, std::size_t piece) {
    core::history::Sha256 hash;
    for (std::size_t at = 0; at < text.size(); at += piece) {
        const std::string part = text.substr(at, piece);
        hash.Add({reinterpret_cast<const std::uint8_t*>(part.data()), part.size()});
    }
    return hash.HexDigest();
}

// Piece sizes of 1, 63, 64 and 4096 make slices end before, on and well past a 64-byte block
// boundary. A partial block carried wrongly from one Add call to the next would show up as a wrong
// digest.
TEST(Sha256, GivesTheKnownDigestsHoweverTheBytesArriveInPieces) {
    const std::string million(1000000, 'a');
    // 56 bytes: with one padding byte and the 8-byte length this comes to 65 bytes, so the padded
    // message needs two 64-byte blocks.
    const std::string twoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    struct Case {
        // A reference, so the strings declared in this scope must outlive `cases`, which they do.
        const std::string& text;
        const char* digest;
    };
    const std::string empty, abc = "abc";
    const Case cases[] = {
        {empty, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {abc, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {twoBlocks, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {million, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{4096}}) {
            EXPECT_EQ(Digest(c.text, piece), c.digest) << c.text.size() << " bytes in pieces of " << piece;
        }
    }
}

// Each entry must come back equal after it is encoded and decoded. The cases cover ids up to
// 100000000, a negative time, the smallest 64-bit time, a missing before, a missing after, both
// missing, and a Plan entry that carries a third Version.
TEST(HistoryEntry, ReadsBackWhatItStores) {
    const std::string sha(64, 'a');
    const Entry entries[] = {
        {7, 1765432100123, "SCH01.DAT", Command::CopyProgram, Version{sha, 4104}, Version{std::string(64, 'b'), 4760}},
        {1, 0, "SDATE06.DAT", Command::SaveDates, std::nullopt, Version{sha, 0}},
        {99999999, -5, "SPSCH03.DAT", Command::Restore, Version{sha, 1}, std::nullopt},
        {3, 5, "SPSCH01.DAT", Command::Plan, std::nullopt, Version{sha, 4104}, Version{std::string(64, 'c'), 2048}},
        {100000000, std::numeric_limits<std::int64_t>::min(), "SCH01.DAT", Command::Import, std::nullopt, std::nullopt},
    };
    for (const Entry& entry : entries) {
        EXPECT_EQ(core::history::DecodeEntry(core::history::EncodeEntry(entry)), entry) << entry.file;
    }
}

// Refused in turn: empty text, an unclosed object, an array, a missing "after", an unknown
// command, a negative id, a sha256 that is not a digest, a file given as a number, an extra
// "source" field, and a time too large for a double.
TEST(HistoryEntry, RefusesWhatIsNoEntry) {
    const char* texts[] = {
        "",
        "{",
        "[]",
        R"({"id":1,"unix_ms":0,"file":"SCH01.DAT","command":"save-timer","before":null})",
        R"({"id":1,"unix_ms":0,"file":"SCH01.DAT","command":"format-card","before":null,"after":null})",
        R"({"id":-1,"unix_ms":0,"file":"SCH01.DAT","command":"save-timer","before":null,"after":null})",
        R"({"id":1,"unix_ms":0,"file":"SCH01.DAT","command":"save-timer","before":{"sha256":"../x","size":1},"after":null})",
        R"({"id":1,"unix_ms":0,"file":7,"command":"save-timer","before":null,"after":null})",
        R"({"id":1,"unix_ms":0,"file":"SCH01.DAT","command":"plan","before":null,"after":null,"source":"plan.json"})",
        R"({"id":1,"unix_ms":1e400,"file":"SCH01.DAT","command":"save-timer","before":null,"after":null})",
    };
    for (const char* text : texts) EXPECT_FALSE(core::history::DecodeEntry(text)) << text;
    // Nested past any entry: refused without building it.
    const std::string deep = R"({"id":1,"unix_ms":0,"file":"SCH01.DAT","command":"save-timer","before":null,"after":)";
    EXPECT_FALSE(core::history::DecodeEntry(deep + std::string(30000, '[') + std::string(30000, ']') + "}"));
}

// An offset moves the time to UTC, so +08:00 at 14:40:12 and Z at 06:40:12 both give
// 1796971212000. 22:40-08:00 on the 10th is 06:40 on the 11th with no seconds, which is 12000 ms
// less. A date alone reads as its midnight. Feb 29 passes in 2024, but Feb 30, month 13, hour 24
// and an offset without minutes are refused.
TEST(HistoryTime, ReadsTheMomentsTheCommandLineTakes) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> millis;
    };
    const Case cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2026-12-11T06:40:12Z", 1796971212000},
        {"2026-12-11T14:40:12+08:00", 1796971212000},
        {"2026-12-10T22:40-08:00", 1796971200000},
        {"2026-12-11 06:40Z", 1796971200000},
        {"2026-02-30", std::nullopt},
        {"2024-02-29Z", 1709164800000},
        {"2026-13-01T00:00Z", std::nullopt},
        {"2026-12-11T24:00Z", std::nullopt},
        {"yesterday", std::nullopt},
        {"2026-12-11T06:40:12+8", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::history::ParseIsoTime(c.text), c.millis) << c.text;
    }
}

// IsoLocalTime writes the moment with its offset, and that text must parse back to the same
// milliseconds. Its first 19 characters are the same date and time without the offset, and they
// must parse to the same moment too, so a time with no zone is read as local time.
TEST(HistoryTime, ALocalMomentReadsBackAsItself) {
    for (const std::int64_t millis : {std::int64_t{0}, std::int64_t{1796971212000}, std::int64_t{1751328000000}}) {
        const std::string text = core::history::IsoLocalTime(millis);
        EXPECT_EQ(core::history::ParseIsoTime(text), millis) << text;
        EXPECT_EQ(core::history::ParseIsoTime(text.substr(0, 19)), millis) << "as local time: " << text;
    }
}

}  // namespace
