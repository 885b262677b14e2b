// A write of several card files is all or nothing as the next command sees it: whichever call
// fails, or wherever the writer is killed, the next command finds the card wholly old or wholly
// new, and says which it made of it.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include "core/editing/DateListEditor.h"
#include "core/editing/ScheduleEditor.h"
#include "core/fs/AtomicReplace.h"
#include "core/fs/Path.h"
#include "core/history/HistoryJson.h"
#include "core/history/MultiFileWrite.h"
#include "core/history/PendingPlan.h"
#include "support/FaultyFileSystem.h"
#include "support/MemoryFileSystem.h"

namespace historytest {
namespace {

using core::history::CardHistory;
using core::history::Command;
using core::history::PlanOutcome;
using core::history::WriteRecorder;
using testsupport::Bytes;
using testsupport::FaultyFileSystem;
using testsupport::MemoryFileSystem;

// Every test here builds CardHistory and WriteRecorder from this pair: the card folder whose files
// are written, and the folder the history is kept in.
const std::string kCard = "/card";
const std::string kRoot = "/history";

// One card file as the import changes it. In each entry of kChanges, before differs from after, so
// StateOf can tell for every file whether it holds the old bytes, the new bytes or neither.
struct CardFileChange {
    const char* name;
    Bytes before;
    Bytes after;
};
const CardFileChange kChanges[] = {
    {"SCH01.DAT", {1, 1, 1}, {2, 2}},
    {"SCH02.DAT", {3}, {4, 4, 4, 4}},
    {"SPSCH01.DAT", {5, 5}, {5, 5, 6}},
    {"SDATE01.DAT", {7}, {8}},
};

// Each card file lives directly under kCard, so the entries of kChanges name their files by bare
// name.
std::string PathOf(const char* name) { return core::JoinPath(kCard, name); }

// Writes every file's before bytes straight into memory, giving the wholly old card that each
// write starts from.
void LayOldCard(MemoryFileSystem& memory) {
    for (const auto& change : kChanges) memory.SetFile(PathOf(change.name), change.before);
}

enum class CardState { Old, New, Mixed };

// Reads memory directly, not through any faulty wrapper, so it sees what really reached the disk.
// Old needs every file equal to its before; New needs every file equal to its after. Anything else
// is Mixed, including a missing file or a third content. For example, SCH01 new and the rest old
// makes old false at the first file and made false at the second, giving Mixed.
CardState StateOf(const MemoryFileSystem& memory) {
    bool old = true, made = true;
    for (const auto& change : kChanges) {
        const auto bytes = memory.FileBytes(PathOf(change.name));
        old = old && bytes == change.before;
        made = made && bytes == change.after;
    }
    return old ? CardState::Old : (made ? CardState::New : CardState::Mixed);
}

// Every file of kChanges to its new content, held first as the import holds them.
core::history::MultiWriteResult WriteNewCard(WriteRecorder& recorder, core::FileSystem& fs) {
    std::vector<core::history::FileWrite> writes;
    for (const auto& change : kChanges) {
        // The present content of each file is held before any write. If any hold fails, the
        // function returns before WriteAllOrNothing runs, so only failure is set and no file is
        // touched.
        auto held = core::HoldIfExists(fs, PathOf(change.name));
        if (!held.ok()) {
            core::history::MultiWriteResult refused;
            refused.failure = held.failure();
            return refused;
        }
        writes.push_back({PathOf(change.name), change.after, std::move(*held)});
    }
    // All four writes go in one call with their holds, tagged as an import. That call decides
    // whether a plan is kept and whether a failed write is undone.
    return core::history::WriteAllOrNothing(recorder, fs, kCard, Command::Import, std::move(writes));
}

// A plan that cannot be read counts as pending, so EXPECT_FALSE(PlanPending(...)) also rules out a
// plan left damaged.
bool PlanPending(core::FileSystem& fs) {
    CardHistory history(fs, kRoot, kCard);
    const auto plan = history.PendingPlan();
    return !plan.ok() || plan->has_value();
}

// The next command on the card: settles what it finds.
std::vector<core::history::PlanSettlement> NextCommand(core::FileSystem& fs) {
    // A fresh recorder stands for the next command. SettlePending finishes or rolls back whatever
    // plan it finds, and TakeSettlements hands back what it said about each one.
    WriteRecorder next(fs, kRoot, fs);
    next.SettlePending(kCard);
    return next.TakeSettlements();
}

// Each call of the write in turn fails once (the writer goes on and answers), or is where the
// writer is killed (no call after it reaches the disk).
enum class Cut { Fails, Killed };

class CutShortWrite : public testing::TestWithParam<Cut> {};

TEST_P(CutShortWrite, TheNextCommandFindsTheCardWhollyOldOrWhollyNew) {
    // Killed puts a stop at call n, and nothing after that call reaches memory. Fails makes call n
    // fail once with HardIO, and the writer carries on and answers.
    const bool killed = GetParam() == Cut::Killed;
    int finished = 0, rolledBack = 0;
    // n counts up from 0, one fresh card per round. The loop ends on the first n whose fault never
    // fired, that is once n has passed the write's last call, so each call of the write is cut
    // once.
    for (std::size_t n = 0;; ++n) {
        MemoryFileSystem memory;
        LayOldCard(memory);
        FaultyFileSystem fs(memory);
        WriteRecorder recorder(fs, kRoot, fs);
        killed ? fs.StopAt(n) : fs.FailCall(n, core::FileErrorCause::HardIO);
        const auto result = WriteNewCard(recorder, fs);
        const bool fired = fs.FaultFired();
        SCOPED_TRACE("call " + std::to_string(n) + ": " + fs.FiredCall());
        // Only a writer that was not killed is asked for its answer; a killed writer's result
        // never reaches anyone.
        if (!killed) {
            // The writer itself answers: a failed write leaves the card as it was.
            EXPECT_EQ(StateOf(memory), result.failure ? CardState::Old : CardState::New);
            // A rollback is reported exactly when the write failed after at least one file was
            // written. A failure before the first file has nothing to undo.
            EXPECT_EQ(result.rolledBack, result.failure && result.written > 0);
            // Files written without a plan have no history copy, and the recorder must say so.
            if (!result.planned && result.written > 0) {
                EXPECT_TRUE(recorder.TakeMissedCopy());
            }
        }
        // The fault is cleared so that the next command runs on a working file system.
        fs.Reset();
        // The state is taken before settling, so a half-written card can be told apart from one
        // the writer already made whole.
        const CardState left = StateOf(memory);
        const auto settled = NextCommand(fs);
        const CardState now = StateOf(memory);
        // Whatever the cut left, the next command must leave the card wholly old or wholly new,
        // with no plan still pending.
        ASSERT_NE(now, CardState::Mixed);
        EXPECT_FALSE(PlanPending(memory));
        if (left == CardState::Mixed) {
            ASSERT_EQ(settled.size(), 1u) << "a half-written card is always said";
        }
        for (const auto& settlement : settled) {
            // Nothing is set aside as changed elsewhere, and the outcome must agree with the card:
            // Finished when it ended new, RolledBack when it ended old.
            EXPECT_TRUE(settlement.left.empty());
            EXPECT_EQ(settlement.outcome, now == CardState::New ? PlanOutcome::Finished : PlanOutcome::RolledBack);
            ++(settlement.outcome == PlanOutcome::Finished ? finished : rolledBack);
        }
        if (!fired) break;
    }
    if (killed) {
        // At least one kill must fall after the plan was written and late enough that the next
        // command finishes the write rather than undoing it.
        EXPECT_GT(finished, 0) << "no kill fell between two files";
    }
    std::cout << "finished " << finished << ", rolled back " << rolledBack << "\n";
}

INSTANTIATE_TEST_SUITE_P(EveryCall, CutShortWrite, testing::Values(Cut::Fails, Cut::Killed),
                         [](const auto& info) { return info.param == Cut::Fails ? "Fails" : "Killed"; });

// A plan of kChanges as a writer killed half-way left it, with the card's files as `now` says.
struct LeftHalfWay {
    MemoryFileSystem memory;
    // The plan keeps each file's before and after content through KeepBytes and has one Import
    // entry per file of kChanges. The card starts empty, so now[k] becomes the file of
    // kChanges[k], and any file past now.size() does not exist.
    LeftHalfWay(const std::vector<Bytes>& now) {
        CardHistory history(memory, kRoot, kCard);
        core::history::CardPlan plan;
        for (const auto& change : kChanges) {
            core::history::Entry entry;
            entry.file = change.name;
            entry.command = Command::Import;
            entry.before = *history.KeepBytes(change.before);
            entry.after = *history.KeepBytes(change.after);
            plan.changes.push_back(entry);
        }
        EXPECT_TRUE(history.WritePlan(plan).ok());
        for (std::size_t k = 0; k < now.size(); ++k) memory.SetFile(PathOf(kChanges[k].name), now[k]);
    }
};

TEST(PendingPlan, AFileChangedByAnotherProgramIsLeftAndNamedAndTheOthersGoBack) {
    // SCH01 new, SCH02 and SDATE01 old, and SPSCH01 holding bytes that are neither its before nor
    // its after. Settling puts SCH01 back, leaves SPSCH01 untouched and names it in left.
    LeftHalfWay card({kChanges[0].after, kChanges[1].before, {9, 9, 9}, kChanges[3].before});
    const auto settled = NextCommand(card.memory);
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_EQ(settled[0].outcome, PlanOutcome::RolledBack);
    EXPECT_EQ(settled[0].left, std::vector<std::string>{"SPSCH01.DAT"});
    EXPECT_EQ(card.memory.FileBytes(PathOf("SCH01.DAT")), kChanges[0].before);
    EXPECT_EQ(card.memory.FileBytes(PathOf("SPSCH01.DAT")), (Bytes{9, 9, 9}));
    EXPECT_FALSE(PlanPending(card.memory));
}

TEST(PendingPlan, ALiveWritersPlanIsNotTakenOver) {
    LeftHalfWay card({kChanges[0].after, kChanges[1].before, kChanges[2].before, kChanges[3].before});
    CardHistory history(card.memory, kRoot, kCard);
    {
        // While this hold on the plans lives, the next command must neither settle the plan nor
        // change the card.
        auto writer = history.HoldPlans();
        ASSERT_TRUE(writer.ok());
        EXPECT_TRUE(NextCommand(card.memory).empty());
        EXPECT_EQ(StateOf(card.memory), CardState::Mixed);
        EXPECT_TRUE(PlanPending(card.memory));
        // Nor does a second writer of several files start meanwhile.
        WriteRecorder second(card.memory, kRoot, card.memory);
        // The second writer's holds or plan are refused with SharingViolation before any file is
        // written, so written stays 0.
        const auto refused = WriteNewCard(second, card.memory);
        ASSERT_TRUE(refused.failure);
        EXPECT_EQ(refused.failure->error->cause(), core::FileErrorCause::SharingViolation);
        EXPECT_EQ(refused.written, 0u);
    }
    // Once the hold ends with the scope, the same half-way plan is finished and the card becomes
    // wholly new.
    const auto settled = NextCommand(card.memory);
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_EQ(settled[0].outcome, PlanOutcome::Finished);
    EXPECT_EQ(StateOf(card.memory), CardState::New);
}

TEST(PendingPlan, ASingleFileWriteThroughTheRecorderSettlesItFirst) {
    LeftHalfWay card({kChanges[0].after, kChanges[1].before, kChanges[2].before, kChanges[3].before});
    // The recorder writes SDATE02.DAT, a file outside the plan, yet it settles the pending plan
    // before its own write.
    WriteRecorder recorder(card.memory, kRoot, card.memory);
    const auto path = PathOf("SDATE02.DAT");
    ASSERT_TRUE(recorder.Record(path, Command::SaveDates, [&] {
        return core::ReplaceFileContents(card.memory, path, Bytes{1});
    }).ok());
    const auto settled = recorder.TakeSettlements();
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_EQ(settled[0].outcome, PlanOutcome::Finished);
    EXPECT_EQ(StateOf(card.memory), CardState::New);
    // The files it finished are kept as writes of the import.
    CardHistory history(card.memory, kRoot, kCard);
    const auto entries = history.Entries();
    ASSERT_TRUE(entries.ok());
    // The entries hold four Import entries, one for each plan file, and the newest of them is an
    // Import.
    ASSERT_EQ(entries->size(), 4u);
    EXPECT_EQ(entries->back().command, Command::Import);
}

// The pages' editors settle it when a folder is chosen, and their answer says so.
TEST(PendingPlan, ChoosingTheFolderInAnEditorSettlesItAndSaysSo) {
    // Each editor gets its own fresh half-way card, so both meet the same pending plan and neither
    // sees the other's settling.
    const auto settledBy = [](const std::function<std::vector<core::history::PlanSettlement>(LeftHalfWay&)>& choose) {
        LeftHalfWay card({kChanges[0].after, kChanges[1].before, kChanges[2].before, kChanges[3].before});
        const auto settled = choose(card);
        EXPECT_EQ(StateOf(card.memory), CardState::New);
        return settled;
    };
    const auto schedule = settledBy([](LeftHalfWay& card) {
        core::ScheduleEditor editor(core::kGeneralSchedule, card.memory, WriteRecorder(card.memory, kRoot, card.memory));
        return editor.ChooseFolder(kCard).settled;
    });
    const auto dates = settledBy([](LeftHalfWay& card) {
        core::DateListEditor editor(card.memory, WriteRecorder(card.memory, kRoot, card.memory));
        return editor.ChooseFolder(kCard).settled;
    });
    for (const auto& settled : {schedule, dates}) {
        ASSERT_EQ(settled.size(), 1u);
        EXPECT_EQ(settled[0].outcome, PlanOutcome::Finished);
        // The settlement lists every file of the plan, four here.
        EXPECT_EQ(settled[0].files.size(), std::size(kChanges));
    }
}

// A plan.json that is no plan of ours (planted in the history folder, or damaged on the disk)
// is refused in words by the next command: nothing is written, nothing crashes, and the file is
// left for a person to look at.
struct HostilePlan {
    const char* name;
    std::string text;
};

// Wraps inside in depth brackets on each side; for example, Nested(2, "x") gives "[[x]]".
std::string Nested(std::size_t depth, const std::string& inside = "") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

// An entry's JSON cut off right after "before":. Each case that uses it adds a value and then the
// closing "}]" of the entry and of the array.
const std::string kChangeBefore =
    R"({"id":0,"unix_ms":0,"time":"","file":"SCH01.DAT","command":"import","after":null,"before":)";

// 1e400 is beyond the range of a double. LargerThanAnyPlan holds 2 << 20, that is 2097152, spaces
// between its brackets. NestedJustPastTheBound nests one level deeper than kDeepestHistoryJson
// allows.
const HostilePlan kHostilePlans[] = {
    {"DeeplyNestedArrays", Nested(100000)},
    {"DeeplyNestedInAChange", "[" + kChangeBefore + Nested(100000) + "}]"},
    {"NestedJustPastTheBound", Nested(core::history::kDeepestHistoryJson + 1)},
    {"NumberTooLarge", "[" + kChangeBefore + R"({"sha256":"","size":1e400}}])"},
    {"NotJson", "[{"},
    {"LargerThanAnyPlan", "[" + std::string(std::size_t{2} << 20, ' ') + "]"},
};

class HostilePlanFile : public testing::TestWithParam<HostilePlan> {};

TEST_P(HostilePlanFile, IsRefusedInWordsAndNothingIsWritten) {
    MemoryFileSystem memory;
    LayOldCard(memory);
    // The plan is placed where CardHistory looks for it, plan.json in its folder for this card.
    const std::string plan = core::JoinPath(CardHistory(memory, kRoot, kCard).Folder(), "plan.json");
    const Bytes text(GetParam().text.begin(), GetParam().text.end());
    memory.SetFile(plan, text);

    const auto settled = NextCommand(memory);
    ASSERT_EQ(settled.size(), 1u);
    // The plan is refused as Damaged and named by its full path, the card keeps its old files, and
    // plan.json keeps its exact bytes.
    EXPECT_EQ(settled[0].outcome, PlanOutcome::Damaged);
    EXPECT_EQ(settled[0].files, std::vector<std::string>{plan});
    EXPECT_EQ(core::history::SettlementKey(settled[0].outcome), "plan.damaged");
    EXPECT_EQ(StateOf(memory), CardState::Old);
    EXPECT_EQ(memory.FileBytes(plan), text);
}

INSTANTIATE_TEST_SUITE_P(Texts, HostilePlanFile, testing::ValuesIn(kHostilePlans),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MultiFileWrite, WithoutAHistoryTheFilesAreWrittenOneByOneAndNoCopyIsSaid) {
    MemoryFileSystem memory;
    LayOldCard(memory);
    // With no history root, the recorder has nowhere to keep a plan or copies.
    WriteRecorder recorder(memory, std::nullopt, memory);
    const auto result = WriteNewCard(recorder, memory);
    EXPECT_FALSE(result.failure);
    EXPECT_FALSE(result.planned);
    EXPECT_EQ(StateOf(memory), CardState::New);
    // The files were still written, one by one, and the recorder reports that no history copy was
    // kept.
    EXPECT_TRUE(recorder.TakeMissedCopy());
}

}  // namespace
}  // namespace historytest
