// history and restore run as a person or a script would, with the history in a folder of the
// test's own: a write through the tool is kept, listed, shown and undone byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/fs/Path.h"
#include "core/history/CardHistory.h"
#include "tests/core/Samples.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/tools/ToolRun.h"

namespace {

using testbytes::Bytes;
using namespace toolrun;

// Points the tool's history at `root` while the object lives.
class HistoryAt : public testsupport::ScopedEnvironment {
public:
    explicit HistoryAt(const std::string& root) : ScopedEnvironment("TAVREL_HISTORY", root) {}
};

// A card with a full first program and a date list, and a document of another card whose
// first program holds one timer.
struct CardAndDocument {
    CardFolder card;
    CardFolder other;
    testsupport::TempFolder scratch;
    // Declared after scratch because members are built in declaration order and this initializer
    // reads scratch's path; above scratch it would read a folder not yet made.
    std::string document = scratch / "other.json";

    CardAndDocument() {
        // Twenty-two copies of one stored timer fill the card's first program. The document holds
        // the other card's single timer, so importing it is sure to change SCH01.DAT.
        std::vector<Bytes> timers(22, samples::WeekdayMusic().stored);
        // Both cards get the same SDATE01 bytes, so an import leaves the date list as it is and
        // writes only SCH01.DAT. The single history entry checked below depends on this.
        card.Program("SCH01.DAT", timers).File("SDATE01.DAT", {3, 8});
        other.Program("SCH01.DAT", {samples::NoonRadio().stored}).File("SDATE01.DAT", {3, 8});
        // A failed export is reported here, but the test goes on. Any test using this setup then
        // fails at its own import.
        EXPECT_EQ(RunTool({"export", other.path(), "-o", document}).exitCode, 0);
    }
};

TEST(CardToolHistory, AnImportIsKeptListedShownAndUndoneByteForByte) {
    testsupport::TempFolder root;
    HistoryAt history(root.path());
    CardAndDocument setup;
    // Taken before the import: it is what the history must keep and what restore must bring back.
    const auto original = testsupport::ReadFileBytes(setup.card / "SCH01.DAT");
    ASSERT_EQ(RunTool({"import", setup.document, setup.card.path()}).exitCode, 0);
    // If the import left the file unchanged, the restore below would prove nothing.
    ASSERT_NE(testsupport::ReadFileBytes(setup.card / "SCH01.DAT"), original);

    const Outcome listed = RunTool({"history", setup.card.path(), "--json"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const auto entries = nlohmann::json::parse(listed.out);
    ASSERT_EQ(entries.size(), 1u) << "the date list was the same: not written, not kept";
    EXPECT_EQ(entries[0]["file"], "SCH01.DAT");
    EXPECT_EQ(entries[0]["command"], "import");
    // The entry's before size is the size of the file as it was before the write, not after it.
    EXPECT_EQ(entries[0]["before"]["size"], original->size());
    // Only the length of the time text is checked, so the test does not depend on when it runs.
    EXPECT_EQ(entries[0]["time"].get<std::string>().size(), 25u) << entries[0]["time"];
    // The id is read as a number and passed back to the tool as a command-line word.
    const std::string id = std::to_string(entries[0]["id"].get<int>());

    const Outcome shown = RunTool({"history", setup.card.path(), "--show", id});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("SCH01.DAT"), std::string::npos) << shown.out;

    const Outcome dry = RunTool({"restore", setup.card.path(), id, "--dry-run"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_EQ(dry.out, "SCH01.DAT：将恢复\n");
    // After the dry run the file still holds the imported program.
    EXPECT_NE(testsupport::ReadFileBytes(setup.card / "SCH01.DAT"), original);

    const Outcome restored = RunTool({"restore", setup.card.path(), id});
    EXPECT_EQ(restored.exitCode, 0) << restored.err;
    EXPECT_EQ(restored.out, "SCH01.DAT：已恢复\n");
    EXPECT_EQ(testsupport::ReadFileBytes(setup.card / "SCH01.DAT"), original);
    // Two files: SCH01.DAT and SDATE01.DAT. Restoring adds nothing to the card.
    EXPECT_EQ(setup.card.Contents().size(), 2u) << "nothing else on the card";

    // The restore is kept too, newest first, and the card at a moment long past is the card now.
    const auto after = nlohmann::json::parse(RunTool({"history", setup.card.path(), "--json"}).out);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0]["command"], "restore");
    // Restoring to a moment before every entry brings back the oldest kept state of each file. For
    // SCH01.DAT that is the original, which the card already holds, so nothing is written.
    EXPECT_EQ(RunTool({"restore", setup.card.path(), "--all-before", "2000-01-01"}).out,
              "SCH01.DAT：已是这个版本，不用写入\n");
}

TEST(CardToolHistory, WrongRequestsFailWithCodeTwoAndWriteNothing) {
    testsupport::TempFolder root;
    HistoryAt history(root.path());
    CardAndDocument setup;
    ASSERT_EQ(RunTool({"import", setup.document, setup.card.path()}).exitCode, 0);
    const auto before = setup.card.Contents();
    // Each request is wrong in its own way: no id; an id together with --all-before; an id not in
    // the history; a date that cannot be read; a card folder that does not exist; --show of an
    // absent entry; and history of a missing folder.
    const std::vector<std::vector<std::string>> requests = {
        {"restore", setup.card.path()},
        {"restore", setup.card.path(), "1", "--all-before", "2026-01-01"},
        {"restore", setup.card.path(), "99"},
        {"restore", setup.card.path(), "--all-before", "next tuesday"},
        {"restore", setup.card / "missing", "1"},
        {"history", setup.card.path(), "--show", "7"},
        {"history", setup.card / "missing"},
    };
    for (const auto& request : requests) {
        const Outcome run = RunTool(request);
        // The last argument labels which request failed.
        EXPECT_EQ(run.exitCode, 2) << request.back() << ": " << run.err;
        EXPECT_FALSE(run.err.empty()) << request.back();
    }
    EXPECT_EQ(setup.card.Contents(), before);
}

// A history folder is anyone's to write into: what the tool reads from it is printed safely and
// a damaged part is said to be damaged.
struct TamperedHistory {
    testsupport::TempFolder root;
    // Declared after root because it reads root's path. The import in the constructor body runs
    // after every member is built, so the import's entry goes under root.
    HistoryAt history{root.path()};
    CardAndDocument setup;
    std::string folder;
    core::history::Entry entry;

    TamperedHistory() {
        EXPECT_EQ(RunTool({"import", setup.document, setup.card.path()}).exitCode, 0);
        // Reads the history directly, not through the tool, to get the entry the import left and
        // the folder it lies in.
        auto entries = core::history::CardHistory(core::SystemFileSystem(), root.path(), setup.card.path()).Entries();
        EXPECT_TRUE(entries.ok() && entries->size() == 1u);
        entry = entries->at(0);
        folder = core::history::CardHistory(core::SystemFileSystem(), root.path(), setup.card.path()).Folder();
    }
    // Writes raw text into the history folder, bypassing the tool, as anyone with access to the
    // folder could.
    void Plant(const std::string& name, const std::string& text) const {
        testsupport::WriteFileBytes(core::JoinPath(folder, name), Bytes(text.begin(), text.end()));
    }
};

TEST(CardToolHistory, ControlCharactersInAPlantedEntryArePrintedAsEscapes) {
    TamperedHistory tampered;
    auto planted = tampered.entry;
    planted.id = 2;
    // The name holds terminal escape sequences, a newline followed by text shaped like another
    // listing line, a DEL byte, and U+009B, a C1 control character.
    planted.file = "\x1b[2J\x1b[31mSCH01.DAT\n99  forged\x7f\u009b";
    tampered.Plant("entries/00000002.json", core::history::EncodeEntry(planted));
    const Outcome listed = RunTool({"history", tampered.setup.card.path()});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out.find_first_of("\x1b\x7f"), std::string::npos) << listed.out;
    // U+009B is two bytes in UTF-8, so it is searched for as a string, not as a single byte.
    EXPECT_EQ(listed.out.find("\u009b"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("  \\x1b[2J\\x1b[31mSCH01.DAT\\x0a99  forged\\x7f\\u009b  "), std::string::npos)
        << listed.out;
    // Two lines: the real entry and the planted one. The embedded newline, once escaped, starts no
    // third line.
    EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 2) << "one line an entry";
}

TEST(CardToolHistory, ADamagedPartOfTheHistoryIsSaidToBeDamaged) {
    TamperedHistory tampered;
    const std::string object = core::JoinPath(core::JoinPath(tampered.folder, "objects"), tampered.entry.before->sha256);
    // The kept copy of SCH01.DAT's before state is overwritten with other text under the same
    // name.
    tampered.Plant("objects/" + tampered.entry.before->sha256, "not what was kept");
    // 1e400 is beyond the range of a double, so this entry's time cannot be read as a number.
    tampered.Plant("entries/00000002.json", "{\"id\": 2, \"unix_ms\": 1e400}");
    const auto before = tampered.setup.card.Contents();
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;
    };
    const std::string card = tampered.setup.card.path();
    // A damaged kept copy ends with code 3. A damaged entry file ends with code 2, both for
    // restore and for --show. The whole of stderr is compared, path included.
    const Case cases[] = {
        {{"restore", card, "1"}, 3, "tavrel-card restore: " + object + " 已损坏，无法使用。\n"},
        {{"restore", card, "2"}, 2,
         "tavrel-card restore: " + core::JoinPath(core::JoinPath(tampered.folder, "entries"), "00000002.json") +
             " 已损坏，无法使用。\n"},
        {{"history", card, "--show", "2"}, 2,
         "tavrel-card history: " + core::JoinPath(core::JoinPath(tampered.folder, "entries"), "00000002.json") +
             " 已损坏，无法使用。\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunTool(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.back();
        EXPECT_EQ(run.err, c.err);
    }
    EXPECT_EQ(tampered.setup.card.Contents(), before);
}

TEST(CardToolHistory, AnImportWithoutAPlaceForItsHistoryGoesOnAndSaysSo) {
    CardAndDocument setup;
    testbytes::Bytes one = {1};
    testsupport::WriteFileBytes(setup.scratch / "a-file", one);
    // a-file is a regular file, so no history folder can be made under it. The import must still
    // write the card.
    HistoryAt history(core::JoinPath(setup.scratch / "a-file", "history"));
    const Outcome run = RunTool({"import", setup.document, setup.card.path()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.err.find("这次写入没有在电脑上留下副本"), std::string::npos) << run.err;
    // The card's program now matches the other card's byte for byte.
    EXPECT_EQ(testsupport::ReadFileBytes(setup.card / "SCH01.DAT"), testsupport::ReadFileBytes(setup.other / "SCH01.DAT"));
}

}  // namespace
