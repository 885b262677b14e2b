// The import written: every changed list through the card's history, all or nothing; a list that
// is busy or changed since the preview stops it before anything is written.
#include <gtest/gtest.h>

#include "core/card/CardReader.h"
#include "core/check/DateResolver.h"
#include "core/fs/Path.h"
#include "core/history/CardHistory.h"
#include "core/holidays/ImportWrite.h"
#include "support/FaultyFileSystem.h"
#include "support/MemoryFileSystem.h"
#include "tests/holidays/HolidayFixture.h"

namespace holidaytest {
namespace {

using namespace core::holidays;
using core::history::CardHistory;
using core::history::Command;
using core::history::WriteRecorder;
using testsupport::Bytes;
using testsupport::FaultyFileSystem;
using testsupport::MemoryFileSystem;

// In memory: the card and a history of its own, never the computer's.
const std::string kCard = "/card";
// Root of the history, in the same memory as the card.
const std::string kRoot = "/history";

std::string PathOf(const char* name) { return core::JoinPath(kCard, name); }

const auto kDays = DaysOf(2026, "01-01 01-02 01-03", "01-04");
// With kDays, Replace turns kOldOff (01-01 01-28) into kNewOff and kOldWork (01-26) into kNewWork.
const Bytes kOldOff = core::EncodeDateFile(DatesOf("01-01 01-28"));
const Bytes kOldWork = core::EncodeDateFile(DatesOf("01-26"));
const Bytes kNewOff = core::EncodeDateFile(DatesOf("01-01 01-02 01-03"));
const Bytes kNewWork = core::EncodeDateFile(DatesOf("01-04"));

// Last year's lists in SDATE01 and SDATE02, and SDATE03 that the import does not touch.
void LayCard(MemoryFileSystem& memory) {
    memory.SetFile(PathOf("SDATE01.DAT"), kOldOff);
    memory.SetFile(PathOf("SDATE02.DAT"), kOldWork);
    memory.SetFile(PathOf("SDATE03.DAT"), core::EncodeDateFile(DatesOf("12-25")));
}

// With silent days off, SPSCH01.DAT (absent) is made too.
ImportPlan PlanOn(core::FileSystem& fs, bool silent = false) {
    // The plan is read from the card as it is at the call, so a test can change files afterwards
    // to stand for changes since the preview.
    return PlanImport(core::ReadCard(fs, kCard), kDays, {0, 1, ImportMode::Replace, silent});
}

constexpr core::CardFileId kOffList{core::CardFileKind::SpecialDates, 0};
constexpr core::CardFileId kWorkList{core::CardFileKind::SpecialDates, 1};
// The program file of list 0, SPSCH01.DAT.
constexpr core::CardFileId kOffProgram{core::CardFileKind::SpecialSchedule, 0};

// Mixed is any other state, such as one list new and the other old.
enum class Lists { Old, New, Mixed };

Lists ListsIn(const MemoryFileSystem& memory) {
    const auto off = memory.FileBytes(PathOf("SDATE01.DAT"));
    const auto work = memory.FileBytes(PathOf("SDATE02.DAT"));
    if (off == kOldOff && work == kOldWork) return Lists::Old;
    return off == kNewOff && work == kNewWork ? Lists::New : Lists::Mixed;
}

// Lists go in off then work order, SDATE03.DAT is untouched, and each list gets its own history
// entry whose before version reads back the old bytes.
TEST(ImportWrite, WritesTheChangedListsAndKeepsEachInTheHistory) {
    MemoryFileSystem memory;
    LayCard(memory);
    WriteRecorder recorder(memory, kRoot, memory);
    const ImportWrite report = WriteImport(memory, kCard, PlanOn(memory), recorder);
    EXPECT_FALSE(report.failure);
    EXPECT_EQ(report.written, (std::vector<core::CardFileId>{kOffList, kWorkList}));
    EXPECT_FALSE(report.noHistoryCopy);
    EXPECT_EQ(ListsIn(memory), Lists::New);
    EXPECT_EQ(memory.FileBytes(PathOf("SDATE03.DAT")), core::EncodeDateFile(DatesOf("12-25")));

    CardHistory history(memory, kRoot, kCard);
    const auto entries = history.Entries();
    ASSERT_TRUE(entries.ok());
    ASSERT_EQ(entries->size(), 2u);
    for (const auto& entry : *entries) {
        EXPECT_EQ(entry.command, Command::HolidayImport);
        ASSERT_TRUE(entry.before && entry.after);
        const auto before = history.ReadVersion(*entry.before);
        ASSERT_TRUE(before.ok());
        EXPECT_EQ(*before, entry.file == "SDATE01.DAT" ? kOldOff : kOldWork);
    }
}

// Silent days off: the program file without timers goes last, kept in the history with the
// lists, and the card then reads as silent on those days.
TEST(ImportWrite, MakesTheSilentProgramWithTheLists) {
    // Three files are written, the program last; the card then reads the program file and list 0's
    // program rings nothing, with one history entry per file.
    MemoryFileSystem memory;
    LayCard(memory);
    WriteRecorder recorder(memory, kRoot, memory);
    const ImportWrite report = WriteImport(memory, kCard, PlanOn(memory, true), recorder);
    EXPECT_FALSE(report.failure);
    EXPECT_EQ(report.written, (std::vector<core::CardFileId>{kOffList, kWorkList, kOffProgram}));
    const core::Card card = core::ReadCard(memory, kCard);
    EXPECT_EQ(card[kOffProgram].state, core::CardFileState::Read);
    EXPECT_TRUE(core::RingsNothing(card, 0));
    const auto entries = CardHistory(memory, kRoot, kCard).Entries();
    ASSERT_TRUE(entries.ok());
    EXPECT_EQ(entries->size(), 3u);
}

// The program appears after the plan, even with the bytes a silent program would have, and the
// write stops naming it before either list changes.
TEST(ImportWrite, AProgramMadeSinceThePreviewStopsIt) {
    MemoryFileSystem memory;
    LayCard(memory);
    const ImportPlan plan = PlanOn(memory, true);
    memory.SetFile(PathOf("SPSCH01.DAT"), core::SilentProgramFile(0));
    WriteRecorder recorder(memory, kRoot, memory);
    const ImportWrite report = WriteImport(memory, kCard, plan, recorder);
    EXPECT_EQ(report.changedMeanwhile, kOffProgram);
    EXPECT_TRUE(report.written.empty());
    EXPECT_EQ(ListsIn(memory), Lists::Old);
}

// Only SDATE01.DAT exists; the plan makes SDATE02.DAT with the new workdays.
TEST(ImportWrite, MakesAListThatWasAbsent) {
    MemoryFileSystem memory;
    memory.SetFile(PathOf("SDATE01.DAT"), kOldOff);
    WriteRecorder recorder(memory, kRoot, memory);
    const ImportWrite report = WriteImport(memory, kCard, PlanOn(memory), recorder);
    EXPECT_FALSE(report.failure);
    EXPECT_EQ(memory.FileBytes(PathOf("SDATE02.DAT")), kNewWork);
}

TEST(ImportWrite, NothingToChangeWritesNothing) {
    MemoryFileSystem memory;
    memory.SetFile(PathOf("SDATE01.DAT"), kNewOff);
    memory.SetFile(PathOf("SDATE02.DAT"), kNewWork);
    FaultyFileSystem fs(memory);
    WriteRecorder recorder(fs, kRoot, memory);
    const ImportPlan plan = PlanOn(fs);
    fs.Reset();
    // Both lists already hold the new days, so the write makes no write call.
    const ImportWrite report = WriteImport(fs, kCard, plan, recorder);
    EXPECT_FALSE(report.failure);
    EXPECT_TRUE(report.written.empty());
    EXPECT_EQ(fs.Calls(testsupport::IoCall::Write), 0u);
}

// Each call of the write (silent days off: the program file too) fails in turn: the writer
// answers with the lists as they were, or all three files new.
TEST(ImportWrite, AFailingCallLeavesTheListsAsTheyWere) {
    // Call n of the write fails with a hard I/O error, for n = 0, 1, 2, ... on a fresh card each
    // time; the history goes through fs too, so its calls can fail as well. The loop ends once n
    // is past the last call, when no fault fires.
    int failed = 0;
    for (std::size_t n = 0;; ++n) {
        MemoryFileSystem memory;
        LayCard(memory);
        FaultyFileSystem fs(memory);
        WriteRecorder recorder(fs, kRoot, fs);
        // The plan is read straight from memory, so planning calls are not counted among the
        // failing ones.
        const ImportPlan plan = PlanOn(memory, true);
        fs.FailCall(n, core::FileErrorCause::HardIO);
        const ImportWrite report = WriteImport(fs, kCard, plan, recorder);
        SCOPED_TRACE("call " + std::to_string(n) + ": " + fs.FiredCall());
        const Lists now = ListsIn(memory);
        const bool programMade = memory.Exists(PathOf("SPSCH01.DAT"));
        if (report.failure) {
            ++failed;
            EXPECT_EQ(now, Lists::Old);
            // A program file made cannot be taken back: one left by a failure after it was put in
            // place is the next command's to finish, with the lists.
            if (programMade) {
                EXPECT_FALSE(report.rolledBack);
            }
        } else {
            EXPECT_EQ(now, Lists::New);
            EXPECT_TRUE(programMade);
        }
        if (!fs.FaultFired()) break;
    }
    // At least one failing call must make the write fail.
    EXPECT_GT(failed, 0);
}

// The work list changes after the preview; the write stops before the off list, which comes first,
// is written.
TEST(ImportWrite, AListChangedSinceThePreviewStopsItBeforeAnythingIsWritten) {
    MemoryFileSystem memory;
    LayCard(memory);
    const ImportPlan plan = PlanOn(memory);
    memory.SetFile(PathOf("SDATE02.DAT"), core::EncodeDateFile(DatesOf("03-08")));
    WriteRecorder recorder(memory, kRoot, memory);
    const ImportWrite report = WriteImport(memory, kCard, plan, recorder);
    EXPECT_EQ(report.changedMeanwhile, kWorkList);
    EXPECT_TRUE(report.written.empty());
    EXPECT_EQ(memory.FileBytes(PathOf("SDATE01.DAT")), kOldOff);
}

// A list absent at the preview and made since stops the write as a changed list does.
TEST(ImportWrite, AListMadeSinceThePreviewStopsIt) {
    MemoryFileSystem memory;
    memory.SetFile(PathOf("SDATE01.DAT"), kOldOff);
    const ImportPlan plan = PlanOn(memory);
    memory.SetFile(PathOf("SDATE02.DAT"), kOldWork);
    WriteRecorder recorder(memory, kRoot, memory);
    EXPECT_EQ(WriteImport(memory, kCard, plan, recorder).changedMeanwhile, kWorkList);
    EXPECT_EQ(memory.FileBytes(PathOf("SDATE01.DAT")), kOldOff);
}

TEST(ImportWrite, ABusyListStopsIt) {
    MemoryFileSystem memory;
    LayCard(memory);
    const ImportPlan plan = PlanOn(memory);
    // The open handle stays until the end of the test, so SDATE02.DAT is busy during the write.
    const auto other = memory.Open(PathOf("SDATE02.DAT"), core::OpenMode::Read);
    ASSERT_TRUE(other.ok());
    WriteRecorder recorder(memory, kRoot, memory);
    const ImportWrite report = WriteImport(memory, kCard, plan, recorder);
    ASSERT_TRUE(report.failure && report.failure->error);
    EXPECT_EQ(report.failure->error->cause(), core::FileErrorCause::SharingViolation);
    EXPECT_EQ(memory.FileBytes(PathOf("SDATE01.DAT")), kOldOff);
}

TEST(ImportWrite, APlanThatCannotBeWrittenIsRefused) {
    MemoryFileSystem memory;
    LayCard(memory);
    ImportPlan plan = PlanOn(memory);
    // An added TooManyDays conflict makes the plan unwritable, and WriteImport refuses it without
    // touching the lists.
    plan.conflicts.push_back({ConflictKind::TooManyDays, 0, std::nullopt, std::nullopt, 366});
    WriteRecorder recorder(memory, kRoot, memory);
    EXPECT_TRUE(WriteImport(memory, kCard, plan, recorder).refused);
    EXPECT_EQ(ListsIn(memory), Lists::Old);
}

}  // namespace
}  // namespace holidaytest
