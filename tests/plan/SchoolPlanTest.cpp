// The reference school's plan written onto a card in memory, then read back as the player reads
// it: every day of 2026 rings exactly what the day rule says, the card's own check finds nothing
// to fix, and the write is all or nothing through the history.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/card/CardReader.h"
#include "core/cardjson/CardImage.h"
#include "core/check/CardCheck.h"
#include "core/check/DateResolver.h"
#include "core/fs/Path.h"
#include "core/history/CardHistory.h"
#include "core/plan/PlanCard.h"
#include "core/plan/TimetableBells.h"
#include "tests/plan/PlanFixture.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/MemoryFileSystem.h"

namespace plantest {
namespace {

using namespace core::plan;
using core::cardjson::ImportOutcome;
using testsupport::MemoryFileSystem;

// The card folder and the history root both live in the same in-memory file system in every test
// here.
const std::string kCard = "/card";
const std::string kRoot = "/history";

std::string PathOf(const char* name) { return core::JoinPath(kCard, name); }

// Files are looked up by kind and zero-based program number. Program 0 of the general kind is
// written as SCH01.DAT, as the test further down lists.
const core::CardFile& FileOf(const core::Card& card, core::CardFileKind kind, int program) {
    return card[core::CardFileId{kind, program}];
}

// The school's plan, compiled for 2026 with the built-in holidays, and its music on the card.
struct School2026 {
    // The same memory file system holds the card, its music files and, through Write's recorder,
    // the history.
    MemoryFileSystem fs;
    Plan plan = PlanOf(School());
    YearHolidays holidays;
    CompiledPlan compiled;

    School2026() {
        // The four music files the reference plan names are placed on the card before anything is
        // written.
        for (const char* music : {"预备铃.mp3", "上课铃.mp3", "下课铃.mp3", "考试铃.mp3"})
            fs.SetFile(PathOf(music), testsupport::Bytes(100, 1));
        // A holiday read error fails the test but does not stop construction, so later checks
        // still run on whatever days were read.
        const HolidaysRead read = ReadPlanHolidays(plan, fs, ".");
        EXPECT_FALSE(read.error);
        holidays = read.days;
        // The plan is compiled only after the holidays are known, because the compiled plan
        // depends on them. Tests that change the plan must call Compiled again.
        compiled = Compiled(plan, holidays);
    }

    core::cardjson::ImportReport Write(core::FileSystem& card, bool dryRun = false) {
        // The card's current image is read first. PlanImage builds against it, so files of an
        // earlier card that the plan does not use can be emptied.
        const auto current = core::cardjson::ReadCardImage(card, kCard);
        EXPECT_TRUE(current.ok());
        // History always goes to the fixture's own fs, even when `card` is a wrapper such as
        // FaultyFileSystem. The restore check then compares against files the wrapper never
        // touched.
        core::history::WriteRecorder recorder(card, kRoot, fs);
        return WritePlan(card, kCard, PlanImage(compiled, plan.general, *current), SchoolText(), dryRun, recorder);
    }
};

// What the plan says rings on a day with `timetable`, computed from the timetable itself.
std::string Expected(const Plan& plan, const std::optional<std::string>& timetable) {
    // A day with no timetable rings nothing, so its expected text is empty.
    if (!timetable) return "";
    TimetableRows rows = TimetableBells(plan, *plan.Timetable(*timetable), core::CardFileKind::SpecialSchedule, 0);
    if (!plan.amplifier) return RowsText(rows.rows);
    // When the amplifier rule yields a timer, it is appended and then everything is stably sorted
    // by start time, matching the card's order. In the reference school, 10 minutes before puts
    // power on at 07:18, ahead of the 07:28 preparatory bell.
    if (auto power = AmplifierTimer(*plan.amplifier, rows.rows, core::CardFileKind::SpecialSchedule, 0))
        rows.rows.push_back(*power);
    std::stable_sort(rows.rows.begin(), rows.rows.end(), [](const auto& a, const auto& b) {
        return core::StartOf(a.record) < core::StartOf(b.record);
    });
    return RowsText(rows.rows);
}

// What the card rings on `day`, read as the player reads it.
std::string Rung(const core::Card& card, int year, MonthDay day) {
    // The date is resolved by month and day alone, the way the player does it; a date matching
    // more than one rule fails the test.
    const core::DayPlan resolved =
        core::ResolveDate(card, {static_cast<std::uint8_t>(day.month), static_cast<std::uint8_t>(day.day)});
    EXPECT_FALSE(resolved.Ambiguous());
    std::vector<core::TimerData> timers;
    if (resolved.General()) {
        const auto& general = FileOf(card, core::CardFileKind::GeneralSchedule, 0).timers;
        // A day on the general program rings only the timers whose weekday bits include that
        // date's weekday in `year`. TimersOnWeekday returns their indices.
        for (const int k : core::TimersOnWeekday(general, WeekdayOf(year, day))) timers.push_back(general[k]);
    } else {
        // Otherwise the first special program the date resolves to is what rings.
        timers = FileOf(card, core::CardFileKind::SpecialSchedule, resolved.specialPrograms.front()).timers;
    }
    return RowsText(timers);
}

TEST(SchoolPlan, EveryDayOf2026RingsWhatThePlanSaysOnceWrittenAndReadBack) {
    School2026 school;
    const auto report = school.Write(school.fs);
    ASSERT_FALSE(report.failure);
    const core::Card card = core::ReadCard(school.fs, kCard);
    for (const MonthDay day : DaysOfYear(2026)) {
        SCOPED_TRACE(std::to_string(day.month) + "-" + std::to_string(day.day));
        // Each day's expected text is rebuilt from the timetable RingsOn picks for it. The card,
        // read back, must agree with the day rule on all days of 2026.
        EXPECT_EQ(Rung(card, 2026, day), Expected(school.plan, RingsOn(school.plan, school.holidays, day).timetable));
    }
}

// Small plans, each with one of the ways a day comes to ring otherwise than its weekday.
struct PlanCase {
    const char* name;
    std::function<void(Json&)> change;
};

// Each case changes Small() in one way that makes some days ring otherwise than their weekday.
const PlanCase kPlans[] = {
    {"TheWeekAlone", [](Json&) {}},
    {"ASeasonOverTheYearsEnd",
     [](Json& j) {
         // The winter timetable is used on Monday and Saturday from 11-15 to 02-20, so the season
         // spans the year's end.
         j["timetables"]["冬"] = {{"start-bell", "铃"}, {"periods", {{{"start", "13:30"}, {"end", "14:10"}}}}};
         Json week = j["week"];
         week["mon"] = "冬";
         week["sat"] = "冬";
         j["seasons"] = {{{"name", "冬季"}, {"from", "11-15"}, {"to", "02-20"}, {"week", week}}};
     }},
    {"ListedDaysSilentAndRinging",
     [](Json& j) {
         j["timetables"]["考"] = {{"start-bell", "铃"}, {"periods", {{{"start", "09:00"}, {"end", "11:00"}}}}};
         // The exam entry mixes a range with a single date, 校庆 is silent, and 03-08 rings 课 on a
         // day named as a Sunday make-up.
         j["days"] = {{{"name", "考试"}, {"dates", {"06-22..06-24", "12-30"}}, {"timetable", "考"}},
                      {{"name", "校庆"}, {"dates", {"05-20"}}, {"timetable", nullptr}},
                      {{"name", "周日补课"}, {"dates", {"03-08"}}, {"timetable", "课"}}};
     }},
    {"HolidaysAndMakeUpWorkdays",
     [](Json& j) { j["holidays"] = {{"calendar", "builtin"}, {"days-off", nullptr}, {"workdays", "mon"}}; }},
    {"TheAmplifier",
     [](Json& j) { j["amplifier"] = {{"power", {"power1", "hold"}}, {"before-minutes", 5}, {"after-minutes", 0}}; }},
    {"ASilentYear",
     [](Json& j) {
         // Monday to Friday are set to null, so only the days the other rules name could ring.
         for (const char* day : {"mon", "tue", "wed", "thu", "fri"}) j["week"][day] = nullptr;
     }},
};

class PlanOnTheCard : public testing::TestWithParam<PlanCase> {};

TEST_P(PlanOnTheCard, EveryDayRingsWhatTheRuleSaysOnceWrittenAndReadBack) {
    Json json = Small();
    GetParam().change(json);
    const Plan plan = PlanOf(json);
    MemoryFileSystem fs;
    const HolidaysRead holidays = ReadPlanHolidays(plan, fs, ".");
    ASSERT_FALSE(holidays.error);
    const CompiledPlan compiled = Compiled(plan, holidays.days);
    // Card, history and music all share one fs here.
    core::history::WriteRecorder recorder(fs, kRoot, fs);
    const std::string text = json.dump();
    // An empty current image stands for a fresh card. The JSON text passed in is what the history
    // keeps as the plan's source.
    ASSERT_FALSE(WritePlan(fs, kCard, PlanImage(compiled, plan.general, {}), text, false, recorder).failure);
    const core::Card card = core::ReadCard(fs, kCard);
    for (const MonthDay day : DaysOfYear(plan.year)) {
        SCOPED_TRACE(std::to_string(day.month) + "-" + std::to_string(day.day));
        EXPECT_EQ(Rung(card, plan.year, day), Expected(plan, RingsOn(plan, holidays.days, day).timetable));
    }
}

INSTANTIATE_TEST_SUITE_P(Plans, PlanOnTheCard, testing::ValuesIn(kPlans),
                         [](const auto& info) { return std::string(info.param.name); });

// A few days as the school wants them, written out by hand.
struct Sighting {
    const char* name;
    MonthDay day;
    // Each ring line must appear as a whole row of the day's text.
    std::vector<std::string> rings;
    // Each silent part must not appear anywhere in the day's text, not even inside another row.
    std::vector<std::string> silent;
};

// In SummerTuesday the power runs from 07:18:00 to 17:40:20. That is 10 minutes before the
// 07:28:00 preparatory bell and 10 minutes after the last bell ends at 17:30:20.
const Sighting kSightings[] = {
    {"NationalDay", {10, 1}, {}, {"上课铃"}},
    {"SummerTuesday", {6, 2},
     {"07:18:00-17:40:20 power", "07:28:00-07:28:20 预备铃.mp3", "09:40:00-09:40:20 上课铃.mp3",
      "10:05:00-10:05:20 上课铃.mp3", "14:00:00-14:00:20 上课铃.mp3", "17:30:00-17:30:20 下课铃.mp3"},
     {"09:38:00", "09:40:00-09:40:20 下课铃", "10:03:00", "10:05:00-10:05:20 下课铃"}},
    {"WinterMakeUpSaturday", {2, 14}, {"13:30:00-13:30:20 上课铃.mp3", "07:18:00-17:10:20 power"}, {"14:00:00"}},
    {"WinterTuesday", {12, 1}, {"16:15:00-16:15:20 上课铃.mp3"}, {"16:45:00"}},
    {"ExamDay", {6, 22},
     {"08:10:00-21:10:30 power", "08:20:00-08:20:20 预备铃.mp3", "08:30:00-08:30:30 考试铃.mp3",
      "21:00:00-21:00:30 考试铃.mp3"},
     {"上课铃"}},
    {"SummerSaturday", {6, 6}, {"09:40:00-09:40:20 下课铃.mp3", "07:18:00-09:50:20 power"}, {"10:05:00"}},
};

class SchoolDayOnTheCard : public testing::TestWithParam<Sighting> {};

TEST_P(SchoolDayOnTheCard, RingsAsTheSchoolWants) {
    School2026 school;
    ASSERT_FALSE(school.Write(school.fs).failure);
    const std::string rung = Rung(core::ReadCard(school.fs, kCard), 2026, GetParam().day);
    if (GetParam().rings.empty()) {
        // A sighting with no ring lines means the whole day is silent, not merely that nothing is
        // listed.
        EXPECT_EQ(rung, "");
    }
    // The search includes the newline, so a line only matches at the end of a row and not as the
    // prefix of a longer one.
    for (const std::string& line : GetParam().rings) EXPECT_NE(rung.find(line + "\n"), std::string::npos) << line << "\n" << rung;
    for (const std::string& part : GetParam().silent) EXPECT_EQ(rung.find(part), std::string::npos) << part << "\n" << rung;
}

INSTANTIATE_TEST_SUITE_P(Days, SchoolDayOnTheCard, testing::ValuesIn(kSightings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SchoolPlan, TheCardsOwnCheckFindsNoErrorOrWarning) {
    School2026 school;
    ASSERT_FALSE(school.Write(school.fs).failure);
    const auto findings = core::CheckCardFolder(school.fs, kCard);
    ASSERT_TRUE(findings.ok());
    for (const core::Finding& finding : *findings) {
        // Every finding must be a note, and any warning or error fails with its code and file.
        EXPECT_EQ(finding.severity, core::Severity::Note) << finding.code << " " << finding.file;
    }
    // The silent days' program is there without timers: the one note.
    ASSERT_EQ(findings->size(), 1u);
    EXPECT_EQ((*findings)[0].code, "silent-days");
}

TEST(SchoolPlan, FourSpecialProgramsTheirListsAndTheGeneralProgramAreWrittenOnceThroughTheHistory) {
    School2026 school;
    // The four special programs are counted before writing, so the expected file list below rests
    // on them.
    ASSERT_EQ(school.compiled.specials.size(), 4u);
    const auto report = school.Write(school.fs);
    std::vector<std::string> written;
    for (const auto& file : report.files) {
        EXPECT_EQ(file.outcome, ImportOutcome::Written);
        written.push_back(core::CardFileName(file.id.kind, file.id.program));
    }
    // The order is the general program, then the special programs, then their date lists. The
    // card's file numbers count from 01.
    EXPECT_EQ(written, (std::vector<std::string>{"SCH01.DAT", "SPSCH01.DAT", "SPSCH02.DAT", "SPSCH03.DAT", "SPSCH04.DAT",
                                                 "SDATE01.DAT", "SDATE02.DAT", "SDATE03.DAT", "SDATE04.DAT"}));
    core::history::CardHistory history(school.fs, kRoot, kCard);
    const auto entries = history.Entries();
    ASSERT_TRUE(entries.ok());
    // There is one history entry for each file written, nine in all.
    EXPECT_EQ(entries->size(), 9u);
    const std::string_view plan = SchoolText();
    for (const auto& entry : *entries) {
        EXPECT_EQ(entry.command, core::history::Command::Plan);
        // The plan that wrote the card is kept with each of its entries.
        ASSERT_TRUE(entry.source);
        // Each entry's source reads back byte for byte as the plan text given to WritePlan.
        const auto kept = history.ReadVersion(*entry.source);
        ASSERT_TRUE(kept.ok());
        EXPECT_EQ(*kept, testsupport::Bytes(plan.begin(), plan.end()));
    }

    // Written again: nothing changes and nothing more is kept.
    for (const auto& file : school.Write(school.fs).files) EXPECT_EQ(file.outcome, ImportOutcome::Unchanged);
    // The unchanged second write adds no history entries.
    EXPECT_EQ(history.Entries()->size(), 9u);
}

TEST(SchoolPlan, ListsAndProgramsOfAnEarlierCardThePlanDoesNotUseAreEmptiedAndOtherProgramsLeft) {
    School2026 school;
    // SDATE06.DAT, which is program 5 of the special dates, gets old contents, and SDATE05.DAT is
    // created empty. The plan uses neither list.
    const testsupport::Bytes oldDates = {1, 5, 7, 1};
    school.fs.SetFile(PathOf("SDATE06.DAT"), oldDates);
    school.fs.SetFile(PathOf("SDATE05.DAT"), {});
    ASSERT_FALSE(school.Write(school.fs).failure);
    const core::Card card = core::ReadCard(school.fs, kCard);
    EXPECT_TRUE(FileOf(card, core::CardFileKind::SpecialDates, 5).dates.empty());
    // The list is emptied in place: the file is still present and reads, but it holds no dates.
    EXPECT_EQ(FileOf(card, core::CardFileKind::SpecialDates, 5).state, core::CardFileState::Read);
    // Absent before, and no list of the plan: still absent.
    EXPECT_EQ(FileOf(card, core::CardFileKind::SpecialSchedule, 5).state, core::CardFileState::Absent);
    EXPECT_EQ(FileOf(card, core::CardFileKind::GeneralSchedule, 1).state, core::CardFileState::Absent);
    EXPECT_EQ(FilesLeft(PlanImage(school.compiled, 0, *core::cardjson::ReadCardImage(school.fs, kCard))).size(), 5u);
}

TEST(SchoolPlan, ADryRunOrAWriteThatFailsLeavesTheCardAsItWas) {
    School2026 school;
    for (const auto& file : school.Write(school.fs, true).files) EXPECT_EQ(file.outcome, ImportOutcome::WouldWrite);
    // After a dry run the general program is still absent, so nothing reached the card.
    EXPECT_EQ(FileOf(core::ReadCard(school.fs, kCard), core::CardFileKind::GeneralSchedule, 0).state,
              core::CardFileState::Absent);

    // Written, then the amplifier kept on longer: four programs change, and the third cannot be
    // replaced. The two replaced before it get their old contents back.
    ASSERT_FALSE(school.Write(school.fs).failure);
    std::vector<testsupport::Bytes> written;
    for (const core::CardFileId id : core::AllCardFiles())
        written.push_back(school.fs.FileBytes(core::CardFilePath(kCard, id.kind, id.program)).value_or(testsupport::Bytes{}));
    school.plan.amplifier->afterMinutes = 20;
    // Write uses `compiled`, so the changed amplifier only takes effect once the plan is compiled
    // again.
    school.compiled = Compiled(school.plan, school.holidays);
    testsupport::FaultyFileSystem faulty(school.fs);
    // The rename fault makes the write fail partway through replacing the programs.
    faulty.FailCall(2, core::FileErrorCause::HardIO, testsupport::IoCall::Rename);
    const auto report = school.Write(faulty);
    ASSERT_TRUE(report.failure);
    // Every file, including the two replaced before the failure, must match the snapshot from
    // before the failed write.
    for (std::size_t k = 0; k < core::kCardFileCount; ++k) {
        const core::CardFileId id = core::AllCardFiles()[k];
        EXPECT_EQ(school.fs.FileBytes(core::CardFilePath(kCard, id.kind, id.program)).value_or(testsupport::Bytes{}),
                  written[k])
            << core::CardFileName(id.kind, id.program);
    }
}

}  // namespace
}  // namespace plantest
