// Every command of the schedule and date editors that changes a card file leaves exactly one
// entry in the card's history, with the file's bytes before and after.
#include <gtest/gtest.h>

#include <functional>

#include "ScheduleEditorFixture.h"
#include "core/card/CardFiles.h"
#include "core/editing/DateListEditor.h"
#include "core/history/CardHistory.h"

namespace scheduletest {
namespace {

using core::history::Command;
using testsupport::Bytes;

// One case of the parameterized test: a command that writes exactly one program file, the card it
// starts from, and the history command its single entry must carry.
struct RecordedCommandCase {
    const char* name;
    // Index passed both to FileBytes and to CardFileName, so the bytes compared and the file name
    // expected in the entry refer to the same program.
    int program;  // the file the command changes
    Command command;
    // Runs before the editor opens the folder; an empty lay leaves the program with no file, so
    // its bytes before are nullopt.
    std::function<void(EditorHarness&)> lay;  // the card before
    std::function<core::ScheduleAnswer(EditorHarness&)> run;
};

// Reads back the bytes a history entry kept for one side of a write. An entry side with no
// version, as when the write made a new file, gives nullopt, which then equals FileBytes of a file
// that did not exist.
std::optional<Bytes> Kept(EditorHarness& card, const std::optional<core::history::Version>& version) {
    if (!version) return std::nullopt;
    auto history = core::history::CardHistory(card.historyFiles, std::string(kHistoryRoot), kFolder);
    auto bytes = history.ReadVersion(*version);
    // A read failure fails the test here and still returns nullopt, so the comparison that follows
    // reports the mismatch as well.
    EXPECT_TRUE(bytes.ok());
    return bytes.ok() ? std::optional<Bytes>(*bytes) : std::nullopt;
}

std::vector<core::history::Entry> EntriesOf(EditorHarness& card) {
    // Looks up the history under kHistoryRoot for kFolder in the harness's separate history file
    // system, not in the card's files.
    auto history = core::history::CardHistory(card.historyFiles, std::string(kHistoryRoot), kFolder);
    auto entries = history.Entries();
    EXPECT_TRUE(entries.ok());
    // On a failed listing the test is failed and an empty list is returned, so the size assertion
    // of the caller fails too instead of reading garbage.
    return entries.ok() ? *entries : std::vector<core::history::Entry>{};
}

const RecordedCommandCase kRecordedCommands[] = {
    {"SaveIntoANewProgram", 0, Command::SaveTimer, [](EditorHarness&) {},
     [](EditorHarness& card) {
         // No program is laid in this case, so the save makes the file: before is nullopt and the
         // entry must keep no before version.
         card.OpenFolder();
         return card.Save(TimerStartingAt(8));
     }},
    {"SaveAnAppendedTimer", 0, Command::SaveTimer, [](EditorHarness& card) { card.LayProgram(0, {7, 9}); },
     [](EditorHarness& card) {
         card.OpenFolder();
         // New before Save makes the timer at 12 an addition to the stored 7 and 9 instead of
         // overwriting the timer shown.
         card.Do(&ScheduleEditor::New);
         return card.Save(TimerStartingAt(12));
     }},
    {"SaveOverAStoredTimer", 0, Command::SaveTimer, [](EditorHarness& card) { card.LayProgram(0, {7, 9}); },
     [](EditorHarness& card) {
         card.OpenFolder();
         // Without New, the save goes over a timer already stored in program 0, so the file's
         // bytes change without a new row.
         return card.Save(TimerStartingAt(6, 30));
     }},
    {"DeleteATimer", 0, Command::DeleteTimer, [](EditorHarness& card) { card.LayProgram(0, {7, 8, 9}); },
     [](EditorHarness& card) {
         card.OpenFolder();
         card.Do(&ScheduleEditor::Next);
         return card.Do(&ScheduleEditor::Delete);
     }},
    {"CopyAnEmptyProgramOverAFullOne", 1, Command::CopyProgram,
     [](EditorHarness& card) {
         // Program 0 has a file with no timers; copying it onto program 1 empties the eight-timer
         // file, which is why this case checks program 1.
         card.LayProgram(0, {});
         card.LayProgram(1, {6, 7, 8, 9, 10, 11, 12, 13});
     },
     [](EditorHarness& card) {
         card.OpenFolder();
         // The copy reads its source and target from the screen state, so both must be set before
         // CopyProgram runs.
         card.screen.copySource = 0;
         card.screen.copyTarget = 1;
         return card.Do(&ScheduleEditor::CopyProgram);
     }},
};

class HistoryOfWrites : public ::testing::TestWithParam<RecordedCommandCase> {};

TEST_P(HistoryOfWrites, KeepsOneEntryWithTheBytesBeforeAndAfter) {
    const RecordedCommandCase& c = GetParam();
    EditorHarness card(core::kGeneralSchedule);
    c.lay(card);
    // Taken after lay but before run, so it is the card's file exactly as the command found it.
    const std::optional<Bytes> before = card.FileBytes(c.program);
    const core::ScheduleAnswer answer = c.run(card);
    // The rest of the test assumes the write went through; a file error stops it here.
    ASSERT_FALSE(answer.fileError);
    EXPECT_FALSE(answer.noHistoryCopy);
    const std::optional<Bytes> after = card.FileBytes(c.program);
    // Guards the case itself: a command that writes nothing is expected to keep no entry, so the
    // entry checks below would be meaningless.
    ASSERT_NE(before, after) << "the command changed nothing";

    const auto entries = EntriesOf(card);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].file, core::CardFileName(core::CardFileKind::GeneralSchedule, c.program));
    EXPECT_EQ(entries[0].command, c.command);
    // Both sides are compared as optionals, so a missing before version matches a file that did
    // not exist.
    EXPECT_EQ(Kept(card, entries[0].before), before);
    EXPECT_EQ(Kept(card, entries[0].after), after);
}

// Each case's name becomes its test name, so names must stay unique and usable as gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(Commands, HistoryOfWrites, ::testing::ValuesIn(kRecordedCommands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HistoryOfWrites, ACommandThatChangesNothingKeepsNoEntry) {
    EditorHarness card(core::kGeneralSchedule);
    card.LayProgram(0, {7});
    card.OpenFolder();
    // New makes a timer that exists only on screen, so deleting it touches no file.
    card.Do(&ScheduleEditor::New);
    card.Do(&ScheduleEditor::Delete);  // a new timer is not in the file
    // Program 2 was never laid, so it has no file and Delete there has nothing to write.
    card.ChooseProgram(2);
    card.Do(&ScheduleEditor::Delete);  // nor is there a file
    EXPECT_TRUE(EntriesOf(card).empty());
}

TEST(HistoryOfWrites, AFailedWriteKeepsNoEntryAndSaysNothingOfTheHistory) {
    EditorHarness card(core::kGeneralSchedule);
    card.LayProgram(0, {7});
    card.OpenFolder();
    // The next Rename call fails with HardIO, so the save's write does not complete and the file
    // keeps its bytes.
    card.FailNext(IoCall::Rename, FileErrorCause::HardIO);
    const core::ScheduleAnswer answer = card.Save(TimerStartingAt(6));
    EXPECT_EQ(ErrorCause(answer), FileErrorCause::HardIO);
    // A failed write reports only its file error; no missing history copy is claimed for it.
    EXPECT_FALSE(answer.noHistoryCopy);
    EXPECT_TRUE(EntriesOf(card).empty());
}

TEST(HistoryOfWrites, AHistoryThatCannotBeWrittenLetsTheSaveGoOnAndSaysSoOnce) {
    EditorHarness card(core::kGeneralSchedule);
    // The history file system is replaced with one that cannot store anything, while the card's
    // files stay writable.
    card.historyFiles = testsupport::MemoryFileSystem(0);  // a full disk
    card.OpenFolder();
    const core::ScheduleAnswer saved = card.Save(TimerStartingAt(8));
    // The save still completes and stores the timer at 8; only noHistoryCopy tells that no history
    // was kept.
    EXPECT_EQ(saved.message, EditorMessage::Saved);
    EXPECT_TRUE(saved.noHistoryCopy);
    EXPECT_EQ(card.StoredHours(0), std::vector<int>{8});
    // The next command that writes nothing says nothing of it again.
    EXPECT_FALSE(card.Do(&ScheduleEditor::Next).noHistoryCopy);
}

TEST(HistoryOfWrites, TheDateListSaveKeepsOneEntry) {
    testsupport::MemoryFileSystem card, history;
    // The recorder wraps the card's file system, so each write the date editor makes through it is
    // copied into the separate history file system.
    core::DateListEditor editor(card, core::history::WriteRecorder(card, std::string(kHistoryRoot), history));
    editor.ChooseFolder(kFolder);
    editor.AddDate(10, 1);
    // The first save makes SDATE01.DAT from nothing; the second then writes over an existing file.
    ASSERT_EQ(editor.Save().message, EditorMessage::Saved);
    editor.AddDate(5, 1);
    const core::DateListAnswer answer = editor.Save();
    EXPECT_FALSE(answer.noHistoryCopy);

    auto kept = core::history::CardHistory(history, std::string(kHistoryRoot), kFolder);
    const auto entries = kept.Entries();
    ASSERT_TRUE(entries.ok());
    ASSERT_EQ(entries->size(), 2u);
    // Entries are expected newest first, so front is the second save and back the first.
    const auto& newest = entries->front();
    EXPECT_EQ(newest.file, "SDATE01.DAT");
    EXPECT_EQ(newest.command, Command::SaveDates);
    EXPECT_EQ(*kept.ReadVersion(*newest.before), (Bytes{10, 1}));
    // The date added second is appended after the first, {10, 1} then {5, 1}, not sorted into
    // place.
    EXPECT_EQ(*kept.ReadVersion(*newest.after), (Bytes{10, 1, 5, 1}));
    EXPECT_FALSE(entries->back().before) << "the first save made the file";
}

}  // namespace
}  // namespace scheduletest
