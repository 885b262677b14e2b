// A draft's program file: opened with the basis it was read from, saved in one rewrite through
// the card's history only while the file still holds that basis, with the store's own bytes,
// and left byte for byte as it was by every refusal and failure.
#include <gtest/gtest.h>

#include "core/editing/DraftFile.h"
#include "core/fs/ContentChecksum.h"
#include "core/history/CardHistory.h"
#include "core/history/MultiFileWrite.h"
#include "core/schedule/ScheduleFile.h"
#include "support/CorruptingFileSystem.h"
#include "support/FaultyFileSystem.h"
#include "support/MemoryFileSystem.h"
#include "tests/editing/Shorthands.h"

namespace {

using core::CardFileKind;
using core::DraftProblem;
using core::DraftRefusal;
using core::ProgramDraft;
using core::TimerData;
using testsupport::Bytes;

// The card folder in the in-memory file system; the history is also kept per folder, as Entries
// and Kept open CardHistory with this path.
const std::string kDraftFolder = "/card";
// Root of the history, which lives in a memory file system apart from the card's files.
constexpr const char* kHistoryRoot = "/history";

// A minimal row that starts and ends at `hour` (ending one minute past), with musicCount set to
// the number of names, so the row fits a file unless a case breaks it on purpose, as Unfit does.
TimerData Row(CardFileKind kind, std::uint8_t hour, std::vector<std::u16string> music = {}) {
    TimerData row = core::NewRow(kind);
    row.record.startHour = hour;
    row.record.endHour = hour;
    row.record.endMinute = 1;
    row.record.musicCount = static_cast<std::uint16_t>(music.size());
    row.musicNames = std::move(music);
    return row;
}

// Three rows with two, zero and one music names; the 260-unit name is accepted by every save here,
// while Unfit below has 261 refused.
std::vector<TimerData> SomeRows(CardFileKind kind) {
    return {Row(kind, 8, {u"上课铃.mp3", u"b.mp3"}), Row(kind, 9),
            Row(kind, 10, {std::u16string(260, u'z')})};
}

// The basis a draft should hold for a file of these bytes: their length and ContentChecksum value,
// compared against draft.basis().
ProgramDraft::Basis BasisOf(const Bytes& bytes) {
    core::ContentChecksum sum;
    sum.Add(bytes);
    return {sum.Length(), sum.Value()};
}

// What the store's own operations make of `rows`: the file created with the first, the others
// appended; an empty program is the last timer deleted.
Bytes StoreBytes(CardFileKind kind, int program, const std::vector<TimerData>& rows) {
    testsupport::MemoryFileSystem fs;
    const std::string path = core::CardFilePath(kDraftFolder, kind, program);
    const auto program16 = static_cast<std::uint16_t>(program);
    EXPECT_TRUE(core::CreateScheduleFile(fs, path, program16, rows.empty() ? Row(kind, 0) : rows[0]).ok());
    for (std::size_t k = 1; k < rows.size(); ++k) {
        EXPECT_TRUE(core::AppendTimer(fs, path, rows[k]).ok());
    }
    if (rows.empty()) {
        EXPECT_TRUE(core::DeleteTimer(fs, path, 0).ok());
    }
    return *fs.FileBytes(path);
}

// A card folder in memory, its history in memory of its own. Saves go through a file system
// that fails or alters writes on demand, over the card.
struct Card {
    // The card's files as stored; Lay and File go here directly, so setting up and inspecting
    // bypass the fault layer and its call counts.
    testsupport::MemoryFileSystem memory;
    testsupport::CorruptingFileSystem corrupting{memory, ""};  // alters no write until armed
    // Every draft open and save goes through this outermost layer, which counts calls and fails
    // the one chosen by FailCall.
    testsupport::FaultyFileSystem fs{corrupting};
    testsupport::MemoryFileSystem historyFiles;
    // Saves write the card through fs and record each change as a history entry in historyFiles
    // under kHistoryRoot.
    core::history::WriteRecorder recorder{fs, std::string(kHistoryRoot), historyFiles};

    std::string Path(CardFileKind kind = kGeneral, int program = 0) const {
        return core::CardFilePath(kDraftFolder, kind, program);
    }
    void Lay(const std::vector<TimerData>& rows, CardFileKind kind = kGeneral, int program = 0) {
        memory.SetFile(Path(kind, program), StoreBytes(kind, program, rows));
    }
    std::optional<Bytes> File(CardFileKind kind = kGeneral, int program = 0) const {
        return memory.FileBytes(Path(kind, program));
    }
    // If the file cannot be opened as a draft, the expectation fails but an empty draft is
    // returned, so the case runs on to its own checks.
    ProgramDraft Open(CardFileKind kind = kGeneral, int program = 0) {
        auto opening = core::OpenDraft(fs, kDraftFolder, kind, program);
        EXPECT_TRUE(opening.draft.has_value());
        return opening.draft ? std::move(*opening.draft) : ProgramDraft(kind, program);
    }
    core::DraftSaving Save(ProgramDraft& draft) { return core::SaveDraft(draft, recorder, kDraftFolder); }
    // A fresh CardHistory reads back what the recorder wrote; an unreadable history counts as no
    // entries.
    std::vector<core::history::Entry> Entries() {
        core::history::CardHistory history(historyFiles, std::string(kHistoryRoot), kDraftFolder);
        auto entries = history.Entries();
        return entries.ok() ? *entries : std::vector<core::history::Entry>{};
    }
    // No version, as for a file that did not exist before a save, reads as no bytes, matching
    // card.File() for an absent file.
    std::optional<Bytes> Kept(const std::optional<core::history::Version>& version) {
        if (!version) return std::nullopt;
        core::history::CardHistory history(historyFiles, std::string(kHistoryRoot), kDraftFolder);
        auto bytes = history.ReadVersion(*version);
        return bytes.ok() ? std::optional<Bytes>(*bytes) : std::nullopt;
    }
};

// Settings that change only the zones field, used to make an edit to a row.
core::RowSettings ZonesOnly(std::uint32_t zones) {
    core::RowSettings settings;
    settings.zones = zones;
    return settings;
}

// What a draft is, to see that a refused or failed save left it as it was.
struct DraftState {
    std::vector<TimerData> rows;
    bool unsaved;
    std::optional<ProgramDraft::Basis> basis;
    bool operator==(const DraftState&) const = default;
};
DraftState StateOf(const ProgramDraft& draft) { return {draft.rows(), draft.Unsaved(), draft.basis()}; }

// A missing file is no error: the draft starts empty, and without a basis a file created meanwhile
// counts as a change, as TheFileCreated shows.
TEST(OpenDraft, AnAbsentFileGivesAnEmptyDraftWithoutBasis) {
    Card card;
    const auto opening = core::OpenDraft(card.fs, kDraftFolder, kSpecial, 3);
    ASSERT_TRUE(opening.draft.has_value());
    EXPECT_EQ(opening.file.state, core::CardFileState::Absent);
    EXPECT_EQ(opening.draft->size(), 0u);
    EXPECT_EQ(opening.draft->kind(), kSpecial);
    EXPECT_EQ(opening.draft->program(), 3);
    EXPECT_EQ(opening.draft->basis(), std::nullopt);
    EXPECT_FALSE(opening.draft->Unsaved());
}

TEST(OpenDraft, ReadsTheRowsAndTheBasisOfEveryByteIncludingADeadTail) {
    Card card;
    card.Lay(SomeRows(kGeneral));
    Bytes bytes = *card.File();
    // Three bytes past the last timer: the rows ignore them, but the basis covers them, so a
    // change anywhere in the file is noticed.
    bytes.insert(bytes.end(), {1, 2, 3});
    card.memory.SetFile(card.Path(), bytes);
    const auto opening = core::OpenDraft(card.fs, kDraftFolder, kGeneral, 0);
    ASSERT_TRUE(opening.draft.has_value());
    EXPECT_EQ(opening.file.state, core::CardFileState::Read);
    EXPECT_EQ(opening.draft->rows(), SomeRows(kGeneral));
    EXPECT_EQ(opening.draft->basis(), BasisOf(bytes));
    EXPECT_FALSE(opening.draft->Unsaved());
}

TEST(OpenDraft, GivesNoDraftOfADamagedFile) {
    Card card;
    // A file of 5000 filler bytes reads as no schedule, so OpenDraft reports Damaged and gives no
    // draft.
    card.memory.SetFile(card.Path(), Bytes(5000, 0x11));
    const auto opening = core::OpenDraft(card.fs, kDraftFolder, kGeneral, 0);
    EXPECT_FALSE(opening.draft.has_value());
    EXPECT_EQ(opening.file.state, core::CardFileState::Damaged);
}

struct BytesCase {
    const char* name;
    CardFileKind kind;
    int program;
    std::optional<std::vector<TimerData>> old;  // the file before; none: no file
    std::vector<TimerData> rows;
};

class SavedBytes : public ::testing::TestWithParam<BytesCase> {};

// Whatever the old file held, a save writes exactly the bytes the store's own operations would,
// takes those bytes as its new basis and keeps one BulkEdit entry whose before is the old file (or
// none) and whose after is the new one.
TEST_P(SavedBytes, AreTheStoresOwnAndKeptInTheHistory) {
    const BytesCase& c = GetParam();
    Card card;
    if (c.old) card.Lay(*c.old, c.kind, c.program);
    const auto before = card.File(c.kind, c.program);
    ProgramDraft draft = card.Open(c.kind, c.program);
    ASSERT_EQ(draft.ReplaceAll(c.rows), std::nullopt);

    const core::DraftSaving saving = card.Save(draft);
    ASSERT_TRUE(saving.saved);
    EXPECT_EQ(saving.refusal, std::nullopt);
    EXPECT_FALSE(saving.noHistoryCopy);
    const Bytes expected = StoreBytes(c.kind, c.program, c.rows);
    EXPECT_EQ(card.File(c.kind, c.program), expected);
    // DraftFileBytes gives the same bytes that the save wrote.
    EXPECT_EQ(core::DraftFileBytes(draft), expected);
    EXPECT_FALSE(draft.Unsaved());
    EXPECT_EQ(draft.basis(), BasisOf(expected));

    const auto entries = card.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].command, core::history::Command::BulkEdit);
    EXPECT_EQ(entries[0].file, core::CardFileName(c.kind, c.program));
    EXPECT_EQ(card.Kept(entries[0].before), before);
    EXPECT_EQ(card.Kept(entries[0].after), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Draft, SavedBytes,
    ::testing::Values(BytesCase{"NewGeneralProgram", kGeneral, 0, std::nullopt, SomeRows(kGeneral)},
                      BytesCase{"NewSpecialProgram", kSpecial, 5, std::nullopt, SomeRows(kSpecial)},
                      BytesCase{"RewrittenProgram", kGeneral, 2, std::vector<TimerData>{Row(kGeneral, 7)},
                                SomeRows(kGeneral)},
                      BytesCase{"EmptiedProgram", kSpecial, 1, SomeRows(kSpecial), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The old header's fields at offsets 2 and 6 survive a rewrite: the draft is program 0, yet the
// file keeps program byte 3, so the rewrite takes the old header instead of building a new one.
TEST(SaveDraft, ARewriteKeepsTheOldHeadersProgramAndReservedFields) {
    Card card;
    card.Lay(SomeRows(kGeneral));
    Bytes bytes = *card.File();
    bytes[2] = 3;  // program
    bytes[6] = 7;  // reserved
    card.memory.SetFile(card.Path(), bytes);
    ProgramDraft draft = card.Open();
    ASSERT_EQ(draft.Delete(std::vector<std::size_t>{0}), std::nullopt);
    ASSERT_TRUE(card.Save(draft).saved);
    Bytes expected = StoreBytes(kGeneral, 0, draft.rows());
    expected[2] = 3;
    expected[6] = 7;
    EXPECT_EQ(card.File(), expected);
}

TEST(SaveDraft, SavesAgainFromTheBasisItLeft) {
    Card card;
    ProgramDraft draft = card.Open();
    ASSERT_EQ(draft.Insert(0, SomeRows(kGeneral)), std::nullopt);
    ASSERT_TRUE(card.Save(draft).saved);
    // No reopen between the saves: the first save left the draft's basis at the bytes it wrote, so
    // the second is not taken for a changed file.
    ASSERT_EQ(draft.Shift(std::vector<std::size_t>{0, 1, 2}, 10), std::nullopt);
    ASSERT_TRUE(card.Save(draft).saved);
    EXPECT_EQ(card.File(), StoreBytes(kGeneral, 0, draft.rows()));
    // One BulkEdit entry per save.
    EXPECT_EQ(card.Entries().size(), 2u);
}

TEST(SaveDraft, ADraftHoldingWhatItsFileHoldsWritesNothing) {
    Card card;
    card.Lay(SomeRows(kGeneral));
    Bytes bytes = *card.File();
    bytes.push_back(7);  // a dead tail a rewrite would drop
    card.memory.SetFile(card.Path(), bytes);
    ProgramDraft draft = card.Open();
    ASSERT_EQ(draft.Delete(std::vector<std::size_t>{1}), std::nullopt);
    // Delete then Undo brings the rows back to what the file holds, so the save finds nothing to
    // write.
    draft.Undo();

    const core::DraftSaving saving = card.Save(draft);
    // Reported as saved though nothing was written: the dead tail stays, no history entry is made
    // and no file is renamed into place.
    EXPECT_TRUE(saving.saved);
    EXPECT_EQ(card.File(), bytes);
    EXPECT_TRUE(card.Entries().empty());
    EXPECT_EQ(card.fs.Calls(testsupport::IoCall::Rename), 0u);

    // The same holds for an absent file and an empty draft: no file is created.
    ProgramDraft none = card.Open(kGeneral, 1);
    EXPECT_TRUE(card.Save(none).saved);
    EXPECT_EQ(card.File(kGeneral, 1), std::nullopt);
}

struct RefusedSave {
    const char* name;
    std::vector<TimerData> rows;  // the draft's, as a file could not hold them
    DraftRefusal refusal;
};

class SaveRefused : public ::testing::TestWithParam<RefusedSave> {};

TEST_P(SaveRefused, BeforeTouchingTheFile) {
    const RefusedSave& c = GetParam();
    Card card;
    card.Lay(SomeRows(kGeneral));
    const auto before = card.File();
    ProgramDraft draft = card.Open();
    ASSERT_EQ(draft.Set(std::vector<std::size_t>{0}, ZonesOnly(1)), std::nullopt);
    // A draft built straight from rows no file could hold, given the real file's basis so the file
    // counts as unchanged; the insert below makes it unsaved.
    ProgramDraft unfit(kGeneral, 0, c.rows);
    unfit.SetBasis(draft.basis());
    ASSERT_EQ(unfit.Insert(0, {Row(kGeneral, 1)}), std::nullopt);
    const DraftState state = StateOf(unfit);
    card.fs.Reset();

    const core::DraftSaving saving = card.Save(unfit);
    EXPECT_FALSE(saving.saved);
    EXPECT_EQ(saving.refusal, c.refusal);
    EXPECT_EQ(card.File(), before);
    EXPECT_EQ(StateOf(unfit), state);
    // Refused before any open, so the file is neither read nor written, and DraftFileBytes gives
    // nothing for rows that cannot be written.
    EXPECT_EQ(card.fs.Calls(testsupport::IoCall::Open), 0u);
    EXPECT_TRUE(core::DraftFileBytes(unfit).empty());
}

RefusedSave Unfit() {
    TimerData miscounted = Row(kGeneral, 7, {u"a.mp3"});
    miscounted.record.musicCount = 2;
    TimerData longName = Row(kGeneral, 8, {std::u16string(261, u'n')});
    // After the row inserted at 0, the long names sit at 2 and 4 and the miscounted row at 3; only
    // the first two are named under MusicNameTooLong.
    return {"MusicThatDoesNotFit",
            {Row(kGeneral, 6), longName, miscounted, longName},
            {DraftProblem::MusicNameTooLong, {2, 4}}};  // the rows after the one inserted at 0
}

INSTANTIATE_TEST_SUITE_P(Draft, SaveRefused,
                         ::testing::Values(RefusedSave{"513Rows",
                                                       std::vector<TimerData>(512, Row(kGeneral, 6)),
                                                       {DraftProblem::TooManyRows, {}}},
                                           Unfit()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveDraft, TakesAFullProgramOf512Rows) {
    Card card;
    ProgramDraft draft = card.Open();
    ASSERT_EQ(draft.Insert(0, std::vector<TimerData>(512, Row(kGeneral, 6))), std::nullopt);
    EXPECT_TRUE(card.Save(draft).saved);
    EXPECT_EQ(card.File(), StoreBytes(kGeneral, 0, draft.rows()));
}

struct OtherWrite {
    const char* name;
    bool fileAtOpen;
    void (*write)(Card& card);  // another program's write between the opening and the save
};

class FileChanged : public ::testing::TestWithParam<OtherWrite> {};

TEST_P(FileChanged, SinceTheDraftWasReadNothingIsWritten) {
    const OtherWrite& c = GetParam();
    Card card;
    if (c.fileAtOpen) card.Lay(SomeRows(kGeneral));
    ProgramDraft draft = card.Open();
    ASSERT_EQ(draft.Insert(0, {Row(kGeneral, 5)}), std::nullopt);
    const DraftState state = StateOf(draft);
    // Another writer changes the file directly in memory after the draft was read, so the draft's
    // basis no longer matches.
    c.write(card);
    const auto other = card.File();

    const core::DraftSaving saving = card.Save(draft);
    EXPECT_FALSE(saving.saved);
    // Refused, not failed: no error, the other write's bytes untouched, the draft as it was and no
    // history entry.
    EXPECT_EQ(saving.refusal, (DraftRefusal{DraftProblem::FileChanged, {}}));
    EXPECT_EQ(saving.failure.has_value(), false);
    EXPECT_EQ(card.File(), other);
    EXPECT_EQ(StateOf(draft), state);
    EXPECT_TRUE(card.Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Draft, FileChanged,
    ::testing::Values(
        OtherWrite{"AnotherTimerAppended", true,
                   [](Card& card) {
                       ASSERT_TRUE(core::AppendTimer(card.memory, card.Path(), Row(kGeneral, 20)).ok());
                   }},
        OtherWrite{"ATimerReplacedByOneOfTheSameSize", true,
                   [](Card& card) {
                       // The same length as before, so only the checksum half of the basis tells
                       // the change apart.
                       ASSERT_TRUE(core::ReplaceTimer(card.memory, card.Path(), 1, Row(kGeneral, 21)).ok());
                   }},
        OtherWrite{"TheFileCreated", false,
                   [](Card& card) {
                       // The draft was opened without a basis; a file appearing since then counts
                       // as a change too.
                       ASSERT_TRUE(
                           core::CreateScheduleFile(card.memory, card.Path(), 0, Row(kGeneral, 20)).ok());
                   }},
        OtherWrite{"TheFileRemoved", true, [](Card& card) { card.memory.Remove(card.Path()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Each call of the save fails in turn: the save either went through whole or left the file
// byte for byte as it was, the draft as it was and no temporary file behind.
TEST(SaveDraft, AFailingCallLeavesTheFileOrWritesItWhole) {
    for (const bool fileBefore : {true, false}) {
        // k counts up through the save's calls: each pass fails call k on a fresh card, until a
        // pass fires no fault.
        for (std::size_t k = 0;; ++k) {
            SCOPED_TRACE(::testing::Message() << (fileBefore ? "rewrite" : "new file") << ", call " << k);
            Card card;
            if (fileBefore) card.Lay(SomeRows(kGeneral));
            const auto before = card.File();
            const auto paths = card.memory.Paths();
            ProgramDraft draft = card.Open();
            ASSERT_EQ(draft.Insert(0, {Row(kGeneral, 5)}), std::nullopt);
            const DraftState state = StateOf(draft);
            card.fs.Reset();
            card.fs.FailCall(k, core::FileErrorCause::HardIO);

            const core::DraftSaving saving = card.Save(draft);
            // A fault can fire and the save still succeed; then the file must hold the whole new
            // content.
            if (saving.saved) {
                EXPECT_EQ(card.File(), StoreBytes(kGeneral, 0, draft.rows()));
                EXPECT_FALSE(draft.Unsaved());
            } else {
                EXPECT_TRUE(saving.failure.has_value());
                EXPECT_EQ(card.File(), before);
                EXPECT_EQ(StateOf(draft), state);
                // The same set of paths as before the save: no temporary file survives a failure.
                EXPECT_EQ(card.memory.Paths(), paths);
            }
            if (!card.fs.FaultFired()) {
                EXPECT_TRUE(saving.saved);
                break;
            }
        }
    }
}

// A write of two files killed at each of its calls in turn, then the save: the write is settled
// first and said, and the draft is saved only over the file it was read from.
TEST(SaveDraft, SettlesAWriteOfSeveralFilesCutShortFirst) {
    // Set once a killed write is found already completed, so the refusal branch below must be
    // reached at least once.
    bool finished = false;
    for (std::size_t n = 0;; ++n) {
        SCOPED_TRACE(::testing::Message() << "killed at call " << n);
        Card card;
        card.Lay(SomeRows(kGeneral));
        ProgramDraft draft = card.Open();
        ASSERT_EQ(draft.Delete(std::vector<std::size_t>{0}), std::nullopt);
        const Bytes other = StoreBytes(kGeneral, 0, {Row(kGeneral, 22)});
        std::vector<core::history::FileWrite> writes;
        // Both files get the same bytes; the first write overwrites the draft's own file.
        writes.push_back({card.Path(), other, nullptr});
        writes.push_back({card.Path(kGeneral, 1), other, nullptr});
        {
            testsupport::FaultyFileSystem killed(card.memory);
            core::history::WriteRecorder writer(killed, std::string(kHistoryRoot), card.historyFiles);
            // The killed layer goes straight to memory, outside the card's counted fs, and stops
            // the write at call n; the block ends before the save runs.
            killed.StopAt(n);
            core::history::WriteAllOrNothing(writer, killed, kDraftFolder, core::history::Command::Import,
                                             std::move(writes));
            // A write that ran to its end without being stopped means n is past its last call.
            if (!killed.Stopped()) break;
        }
        const core::DraftSaving saving = card.Save(draft);
        // No interrupted write to settle at this n; this pass checks nothing more.
        if (saving.settled.empty()) continue;
        ASSERT_EQ(saving.settled.size(), 1u);
        // Settled by completing the write: the file now holds the other write's bytes, so the
        // draft's basis no longer matches and the save is refused.
        if (card.File() == other) {
            finished = true;
            EXPECT_EQ(saving.refusal, (DraftRefusal{DraftProblem::FileChanged, {}}));
        } else {
            // Otherwise the settled file is the one the draft was read from, and the save goes
            // through over it.
            EXPECT_TRUE(saving.saved);
            EXPECT_EQ(card.File(), StoreBytes(kGeneral, 0, draft.rows()));
        }
    }
    EXPECT_TRUE(finished);
}

TEST(SaveDraft, ACardThatKeepsOtherBytesFailsTheReadBack) {
    Card card;
    card.Lay(SomeRows(kGeneral));
    const auto before = card.File();
    ProgramDraft draft = card.Open();
    ASSERT_EQ(draft.Shift(std::vector<std::size_t>{0, 2}, -30), std::nullopt);
    const DraftState state = StateOf(draft);
    // From here written bytes reach memory altered, so the check after the write finds other
    // bytes.
    card.corrupting.CorruptWrites();

    const core::DraftSaving saving = card.Save(draft);
    EXPECT_FALSE(saving.saved);
    ASSERT_TRUE(saving.failure.has_value());
    ASSERT_TRUE(saving.failure->error.has_value());
    EXPECT_EQ(saving.failure->error->cause(), core::FileErrorCause::ReadBackMismatch);
    // Despite the mismatch the old file stays in place and the draft is unchanged.
    EXPECT_EQ(card.File(), before);
    EXPECT_EQ(StateOf(draft), state);
}

}  // namespace
