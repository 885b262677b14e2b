// What the history does at its limits: nowhere to write, a cap to keep, what killed writers left.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "HistoryFixture.h"
#include "core/fs/Path.h"
#include "support/FaultyFileSystem.h"

namespace historytest {
namespace {

using core::history::Command;
using core::history::WriteRecorder;

// One way for the history to be unwritable. `with` builds a WriteRecorder that way and hands it to
// `use`. The recorder, and any folder or faulty file system behind it, lives only for that call.
struct Unwritable {
    const char* name;
    // A recorder whose history cannot be written; `card` is the card's folder.
    std::function<void(const testsupport::TempFolder& card, std::function<void(WriteRecorder&)> use)> with;
};

const Unwritable kUnwritable[] = {
    {"RootUnderAFile",
     [](const testsupport::TempFolder& card, std::function<void(WriteRecorder&)> use) {
         // A plain file where the history's parent folder should be, so nothing can be created
         // beneath it.
         testsupport::WriteFileBytes(card / "not-a-folder", {1});
         WriteRecorder recorder(core::SystemFileSystem(), core::JoinPath(card / "not-a-folder", "history"));
         use(recorder);
     }},
    {"FullDisk",
     [](const testsupport::TempFolder&, std::function<void(WriteRecorder&)> use) {
         testsupport::TempFolder root;
         testsupport::FaultyFileSystem full;
         // No space at all, so the first write that goes through `full` fails.
         full.LimitSpace(0);
         WriteRecorder recorder(core::SystemFileSystem(), root.path(), full);
         use(recorder);
     }},
    {"FailingMedium",
     [](const testsupport::TempFolder&, std::function<void(WriteRecorder&)> use) {
         testsupport::TempFolder root;
         testsupport::FaultyFileSystem failing;
         // The last rename: the entry, after both contents were kept.
         failing.FailCall(3, core::FileErrorCause::HardIO, testsupport::IoCall::Rename);
         WriteRecorder recorder(core::SystemFileSystem(), root.path(), failing);
         use(recorder);
     }},
    {"NoPlaceAtAll",
     [](const testsupport::TempFolder&, std::function<void(WriteRecorder&)> use) {
         // No history place is given, so the recorder has nowhere to keep copies.
         WriteRecorder recorder(core::SystemFileSystem(), std::nullopt);
         use(recorder);
     }},
};

class UnwritableHistory : public ::testing::TestWithParam<Unwritable> {};

// However the history fails, the user's own write still runs and its content lands. TakeMissedCopy
// reports the miss once and then clears it, so a second call returns false.
TEST_P(UnwritableHistory, TheWriteGoesOnAndSaysOnceThatItHasNoCopy) {
    testsupport::TempFolder card;
    const std::string path = card / "SCH01.DAT";
    testsupport::WriteFileBytes(path, ProgramBytes(0, 2));
    GetParam().with(card, [&](WriteRecorder& recorder) {
        const Bytes content = ProgramBytes(0, 3);
        const auto written = recorder.Record(path, Command::SaveTimer, [&]() -> core::Result<> {
            testsupport::WriteFileBytes(path, content);
            return {};
        });
        EXPECT_TRUE(written.ok());
        EXPECT_EQ(testsupport::ReadFileBytes(path), content);
        EXPECT_TRUE(recorder.TakeMissedCopy());
        EXPECT_FALSE(recorder.TakeMissedCopy()) << "said once";
    });
}

// The name field becomes each instance's test name, for example Places/UnwritableHistory.FullDisk.
INSTANTIATE_TEST_SUITE_P(Places, UnwritableHistory, ::testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HistoryCap, LetsTheOldestEntriesGoButNeverTheNewestVersionOfAFile) {
    CardOnDisk disk;
    // Each version of SCH01 is a little over 4 KiB; the cap holds about four of them.
    testsupport::WriteFileBytes(disk.root / "settings.json",
                                {'{', '"', 'c', 'a', 'p', '_', 'm', 'e', 'g', 'a', 'b', 'y', 't', 'e', 's', '"',
                                 ':', '0', '.', '0', '1', '6', '}'});
    // 0.016 × 1048576 = 16777.216, which the cast cuts to 16777 bytes. That is room for about four
    // SCH01 versions of just over 4 KiB each.
    ASSERT_EQ(disk.History().CapBytes(), static_cast<std::uint64_t>(0.016 * 1024 * 1024));
    // This is entry 1, so the eight SCH01 writes that follow take ids 2 to 9.
    disk.Write("SCH02.DAT", ProgramBytes(1, 1), Command::SaveTimer);  // the oldest, and SCH02's newest
    for (int timers = 1; timers <= 8; ++timers) disk.Write("SCH01.DAT", ProgramBytes(0, timers), Command::SaveTimer);

    const auto entries = disk.Entries();
    ASSERT_FALSE(entries.empty());
    // Entries are listed newest first, so the front entry is the last SCH01 write.
    EXPECT_EQ(entries.front().id, 9u) << "the newest entry stays";
    EXPECT_EQ(disk.Kept(entries.front().after), ProgramBytes(0, 8));
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const auto& e) { return e.file == "SCH02.DAT"; }))
        << "the only version of SCH02 stays, however old";
    // What stays is the newest run of entries: the ones that went are the oldest.
    std::vector<std::uint64_t> ids;
    for (const auto& entry : entries) {
        if (entry.file == "SCH01.DAT") ids.push_back(entry.id);
    }
    // Fewer than eight SCH01 entries remain, so the cap did drop some. Those left must be an
    // unbroken run down from the newest: ids[k] = 9 − k, so 9, 8, 7, and so on.
    ASSERT_LT(ids.size(), 8u);
    for (std::size_t k = 0; k < ids.size(); ++k) EXPECT_EQ(ids[k], 9 - k);
    // Only the contents the entries name are still on disk.
    std::size_t named = 0;
    // Each entry names at most two contents. One content can be the after of one entry and the
    // before of the next, so it is counted twice here. That is why the check below is ≤ and not
    // ==.
    for (const auto& entry : entries) named += entry.before.has_value() + entry.after.has_value();
    const auto objects = core::SystemFileSystem().ListFolder(core::JoinPath(disk.History().Folder(), "objects"));
    ASSERT_TRUE(objects.ok());
    EXPECT_LE(objects->size(), named);
    // Each remaining entry's after content can still be read from disk, and no content is found
    // where after is empty.
    for (const auto& entry : entries) EXPECT_EQ(disk.Kept(entry.after).has_value(), entry.after.has_value());
}

// What settings.json makes of the cap: any positive number is one, one past what 64 bits count
// is none, anything else is refused (the default holds) and the file named.
struct CapCase {
    const char* name;
    std::optional<std::string> settings;  // none: no settings file
    // The cap CapOfRoot should give, in bytes.
    std::uint64_t bytes;
    // Whether the settings file should be named as refused.
    bool refused;
};

// The value that stands for "no cap".
constexpr std::uint64_t kNoCap = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kDefault = core::history::kDefaultCapBytes;

// Megabytes are multiplied by 2^20, so 3 gives 3145728 and 0.5 gives 524288. 17592186044415 is
// 2^44 − 1, the largest count that still fits. 2^44 × 2^20 would be 2^64, so 2^44 and anything
// larger, up to the largest double, means no cap. 1e400 overflows a double and is refused, like
// the other invalid forms.
const CapCase kCaps[] = {
    {"NoSettings", std::nullopt, kDefault, false},
    {"NoCapNamed", R"({"language": "en"})", kDefault, false},
    {"Whole", R"({"cap_megabytes": 3})", 3u << 20, false},
    {"Fraction", R"({"cap_megabytes": 0.5})", 1u << 19, false},
    {"JustUnderNoCap", R"({"cap_megabytes": 17592186044415})", 17592186044415ull << 20, false},
    {"TwoToThe44", R"({"cap_megabytes": 17592186044416})", kNoCap, false},
    {"OneE14", R"({"cap_megabytes": 1e14})", kNoCap, false},
    {"LargestDouble", R"({"cap_megabytes": 1.7976931348623157e308})", kNoCap, false},
    {"Zero", R"({"cap_megabytes": 0})", kDefault, true},
    {"Negative", R"({"cap_megabytes": -5})", kDefault, true},
    {"Text", R"({"cap_megabytes": "256"})", kDefault, true},
    {"NaNAsText", R"({"cap_megabytes": "NaN"})", kDefault, true},
    {"Null", R"({"cap_megabytes": null})", kDefault, true},
    {"Boolean", R"({"cap_megabytes": true})", kDefault, true},
    {"TooLargeForADouble", R"({"cap_megabytes": 1e400})", kDefault, true},
    {"NotJson", R"({"cap_megabytes": )", kDefault, true},
    {"NotAnObject", "[256]", kDefault, true},
    {"DeeplyNested", std::string(50000, '[') + std::string(50000, ']'), kDefault, true},
};

class HistoryCapSetting : public ::testing::TestWithParam<CapCase> {};

// CapOfRoot reads settings.json in the root. `refused` holds that file's path only when its cap
// was refused, and it is empty when the file is missing or accepted.
TEST_P(HistoryCapSetting, IsACapNoCapOrRefusedByName) {
    testsupport::TempFolder root;
    const std::string settings = root / "settings.json";
    if (GetParam().settings) {
        testsupport::WriteFileBytes(settings, Bytes(GetParam().settings->begin(), GetParam().settings->end()));
    }
    const auto cap = core::history::CapOfRoot(core::SystemFileSystem(), root.path());
    EXPECT_EQ(cap.bytes, GetParam().bytes);
    // std::optional(settings) deduces optional<string>, so it compares against the path that was
    // written.
    EXPECT_EQ(cap.refused, GetParam().refused ? std::optional(settings) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Settings, HistoryCapSetting, ::testing::ValuesIn(kCaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HistoryCap, RefusedSettingsAreToldOnceBeforeTheFirstCommandsOwnWords) {
    CardOnDisk disk;
    testsupport::WriteFileBytes(disk.root / "settings.json", {'{', '"', 'c', 'a', 'p', '_', 'm', 'e', 'g', 'a', 'b',
                                                              'y', 't', 'e', 's', '"', ':', '-', '1', '}'});
    // Called before any write, so the refusal comes out ahead of the first command's own report.
    disk.recorder.SettlePending(disk.card.path());
    const auto told = disk.recorder.TakeSettlements();
    ASSERT_EQ(told.size(), 1u);
    // A cap of -1 is refused, as the Negative case above shows, giving exactly one settlement that
    // names settings.json.
    EXPECT_EQ(core::history::SettlementKey(told[0].outcome), "settings.refused");
    EXPECT_EQ(told[0].files, std::vector<std::string>{disk.root / "settings.json"});
    disk.Write("SCH01.DAT", ProgramBytes(0, 1), Command::SaveTimer);
    EXPECT_TRUE(disk.recorder.TakeSettlements().empty()) << "said once";
    // The refused setting leaves the default cap in place, and the write is still recorded.
    EXPECT_EQ(disk.Entries().size(), 1u) << "the history is kept all the same";
}

// Ids are not bounded by the width of their names: a history past 99999999 entries (or an entry
// planted with such an id) goes on, listed and found.
TEST(HistoryIds, GrowPastEightDigits) {
    CardOnDisk disk;
    disk.Write("SCH01.DAT", ProgramBytes(0, 1), Command::SaveTimer);
    // A copy of the first entry, renumbered to 99999999 and stored under its id in plain decimal.
    auto planted = disk.Entries().at(0);
    planted.id = 99999999;
    const std::string entries = core::JoinPath(disk.History().Folder(), "entries");
    const std::string text = core::history::EncodeEntry(planted);
    testsupport::WriteFileBytes(core::JoinPath(entries, "99999999.json"), Bytes(text.begin(), text.end()));
    // Not an entry's name: one id has one name.
    testsupport::WriteFileBytes(core::JoinPath(entries, "0000000099999998.json"), Bytes(text.begin(), text.end()));

    disk.Write("SCH01.DAT", ProgramBytes(0, 2), Command::SaveTimer);
    disk.Write("SCH01.DAT", ProgramBytes(0, 3), Command::SaveTimer);
    std::vector<std::uint64_t> ids;
    for (const auto& entry : disk.Entries()) ids.push_back(entry.id);
    // New ids follow the largest id found, so 100000000 and then 100000001. The zero-padded file
    // for 99999998 is not listed as an entry, and the list runs newest first.
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{100000001, 100000000, 99999999, 1}));
    // Ids past eight digits are written under their full decimal name.
    EXPECT_TRUE(testsupport::ReadFileBytes(core::JoinPath(entries, "100000001.json")));
    auto history = disk.History();
    const auto found = history.FindEntry(100000001);
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(disk.Kept(found->after), ProgramBytes(0, 3));
}

TEST(HistoryLeftovers, WhatAKilledWriterLeftIsIgnoredAndClearedByTheNextWrite) {
    CardOnDisk disk;
    disk.Write("SCH01.DAT", ProgramBytes(0, 1), Command::SaveTimer);
    disk.Write("SCH01.DAT", ProgramBytes(0, 2), Command::SaveTimer);
    const std::string folder = disk.History().Folder();
    const std::string entries = core::JoinPath(folder, "entries");
    const std::string objects = core::JoinPath(folder, "objects");
    // A writer killed half-way through an entry and a content, and an entry cut short.
    testsupport::WriteFileBytes(core::JoinPath(entries, "00000003.json.99999999-1.tavrel-tmp"), {'{'});
    testsupport::WriteFileBytes(core::JoinPath(objects, std::string(64, 'e') + ".99999999-2.tavrel-tmp"), {1, 2});
    testsupport::WriteFileBytes(core::JoinPath(entries, "00000004.json"), {'{', '"', 'i', 'd'});

    // Neither the temp files nor the unreadable entry are listed, only the two real entries.
    ASSERT_EQ(disk.Entries().size(), 2u);
    disk.Write("SCH01.DAT", ProgramBytes(0, 3), Command::SaveTimer);
    const auto after = disk.Entries();
    ASSERT_EQ(after.size(), 3u);
    // The unreadable 00000004.json still reserves id 4, and the unfinished 3 is passed over too,
    // so the next write takes 5.
    EXPECT_EQ(after.front().id, 5u) << "a damaged entry's id is not taken again";
    for (const std::string& gone : {core::JoinPath(entries, "00000003.json.99999999-1.tavrel-tmp"),
                                    core::JoinPath(objects, std::string(64, 'e') + ".99999999-2.tavrel-tmp")}) {
        // The write removed both temp files left by the killed writer.
        EXPECT_FALSE(testsupport::ReadFileBytes(gone)) << gone;
    }
}

TEST(HistoryKey, TellsCardsApartByVolumeAndPath) {
    using core::history::HistoryKey;
    // The same path on different volumes gives different keys. With no volume id, the path alone
    // tells the cards apart. The same inputs always give the same key.
    EXPECT_NE(HistoryKey({"/media/card", "1234-ABCD"}), HistoryKey({"/media/card", "5678-EF01"}));
    EXPECT_NE(HistoryKey({"/media/card", ""}), HistoryKey({"/media/card2", ""}));
    EXPECT_EQ(HistoryKey({"/media/card", "1234-ABCD"}), HistoryKey({"/media/card", "1234-ABCD"}));
    testsupport::TempFolder card;
    // A trailing slash on the card's path does not change the folder it is identified by.
    EXPECT_EQ(core::history::IdentifyCard(card.path()).folder, core::history::IdentifyCard(card.path() + "/").folder);
}

}  // namespace
}  // namespace historytest
