// The card check of a draft's timers in place of its file: the findings on that file, and only
// those elsewhere that the new timers bring.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/check/ProgramInPlace.h"
#include "core/dates/SpecialDateFile.h"
#include "core/editing/ProgramDraft.h"
#include "support/MemoryFileSystem.h"

namespace {

using core::CardFileId;
using core::CardFileKind;
using core::TimerData;

// Every card file in these tests is laid out under this folder of the in-memory file system, and
// the check is given the same folder.
const std::string kCardFolder = "/card";

// Builds a music timer of the given kind whose start and end hours are both the given hour and
// whose end minute is 1, with one music name so that the count matches the list; two rows built
// for the same hour start together and overlap.
TimerData At(CardFileKind kind, std::uint8_t hour) {
    TimerData row = core::NewRow(kind);
    row.record.musicCount = 1;
    row.musicNames = {u"a.mp3"};
    row.record.startHour = hour;
    row.record.endHour = hour;
    row.record.endMinute = 1;
    return row;
}

class CheckInPlace : public ::testing::Test {
protected:
    // Creates the file from the first row and appends the rest in order, so rows must hold at
    // least one row; a failing ASSERT returns only from this helper.
    void Lay(CardFileId id, const std::vector<TimerData>& rows) {
        const std::string path = core::CardFilePath(kCardFolder, id.kind, id.program);
        ASSERT_TRUE(core::CreateScheduleFile(fs, path, static_cast<std::uint16_t>(id.program), rows[0]).ok());
        for (std::size_t k = 1; k < rows.size(); ++k) ASSERT_TRUE(core::AppendTimer(fs, path, rows[k]).ok());
    }
    void LayDates(int list, std::vector<core::SpecialDate> dates) {
        const std::string path = core::CardFilePath(kCardFolder, CardFileKind::SpecialDates, list);
        ASSERT_TRUE(core::WriteDateFile(fs, path, dates).ok());
    }
    // Flattens the findings to (file, code) pairs in the order the check returns them, so a test
    // compares them with one EXPECT_EQ; if the check fails, the expectation fails and an empty
    // list comes back.
    std::vector<std::pair<std::string, std::string>> Check(CardFileId id,
                                                           const std::vector<TimerData>& timers) {
        const auto findings = core::CheckProgramInPlace(fs, kCardFolder, id, timers);
        EXPECT_TRUE(findings.ok());
        std::vector<std::pair<std::string, std::string>> found;
        if (findings.ok()) {
            for (const auto& f : *findings) found.emplace_back(f.file, f.code);
        }
        return found;
    }

    testsupport::MemoryFileSystem fs;
};

// Program 1 (SCH02) already holds two overlapping rows at 8, yet a clean draft for program 0
// reports nothing, so faults already on the card elsewhere stay out; two rows at 9 in the draft
// give both findings against SCH01.DAT.
TEST_F(CheckInPlace, FindsWhatIsWrongWithTheNewTimersButNotWhatWasWrongElsewhere) {
    const CardFileId sch01{CardFileKind::GeneralSchedule, 0};
    Lay(sch01, {At(CardFileKind::GeneralSchedule, 8)});
    Lay({CardFileKind::GeneralSchedule, 1},
        {At(CardFileKind::GeneralSchedule, 8), At(CardFileKind::GeneralSchedule, 8)});
    using Found = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Check(sch01, {At(CardFileKind::GeneralSchedule, 9)}), Found{});
    EXPECT_EQ(Check(sch01, {At(CardFileKind::GeneralSchedule, 9), At(CardFileKind::GeneralSchedule, 9)}),
              (Found{{"SCH01.DAT", "overlap"}, {"SCH01.DAT", "same-start"}}));
}

// Program 0 has a date in SDATE01, so emptying its timers is reported on the date file; program 1
// lacks dates both before and after, so nothing new is found for it.
TEST_F(CheckInPlace, AnEmptiedSpecialProgramSilencesItsDates) {
    const CardFileId spsch01{CardFileKind::SpecialSchedule, 0};
    Lay(spsch01, {At(CardFileKind::SpecialSchedule, 8)});
    LayDates(0, {{5, 1}});
    Lay({CardFileKind::SpecialSchedule, 1},
        {At(CardFileKind::SpecialSchedule, 8)});  // no dates before either
    using Found = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Check(spsch01, {}), (Found{{"SDATE01.DAT", "silent-days"}}));
}

// Program 2 has no file on the card, and the draft is still checked, its lack of dates reported
// against SPSCH03.DAT.
TEST_F(CheckInPlace, ADraftOfAFileNotYetWrittenIsCheckedAsIfItWere) {
    const CardFileId spsch03{CardFileKind::SpecialSchedule, 2};
    using Found = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Check(spsch03, {At(CardFileKind::SpecialSchedule, 8)}),
              (Found{{"SPSCH03.DAT", "program-without-dates"}}));
}

}  // namespace
