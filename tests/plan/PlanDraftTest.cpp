// The plan as the window edits it: parts read out of a document and set back give the same plan,
// what the window does not show is kept, what is typed wrong is kept for the reader to name, and
// dates and periods are taken as a person types or pastes them.
#include <gtest/gtest.h>

#include "core/plan/PlanDraft.h"
#include "core/plan/PlanPreview.h"
#include "core/plan/PlanReader.h"
#include "tests/plan/PlanFixture.h"
#include "tests/support/MemoryFileSystem.h"

namespace plantest {
namespace {

using namespace core::plan;

// Opens text that is expected to open. On failure the test fails and an empty 2026 draft is
// returned, so the test body still runs.
PlanDraft Opened(std::string_view text) {
    PlanError error;
    auto draft = PlanDraft::Open(text, error);
    EXPECT_TRUE(draft) << error.problem;
    return draft.value_or(PlanDraft(2026));
}

// Reads the text the draft would save, so each check goes through the same reader as a plan file.
PlanReading Reread(const PlanDraft& draft) { return ReadPlan(draft.Text()); }

TEST(PlanDraft, TheSchoolEnteredPartByPartIsTheSchoolsPlan) {
    const PlanDraft school = Opened(SchoolText());
    PlanDraft entered(2026);
    entered.SetName(school.Name());
    entered.SetBells(school.Bells());
    for (const std::string& name : school.TimetableNames()) {
        ASSERT_TRUE(entered.AddTimetable(name));
        entered.SetTimetable(name, school.Timetable(name));
    }
    entered.SetWeek(school.Week());
    entered.SetSeasons(school.Seasons());
    entered.SetHolidays(school.Holidays());
    entered.SetDays(school.Days());
    entered.SetAmplifier(school.Amplifier());
    const PlanReading read = Reread(entered);
    ASSERT_FALSE(read.error) << read.error->pointer << " " << read.error->problem;
    // Setting each part from the opened school rebuilds a plan equal to reading school.json
    // directly.
    EXPECT_EQ(*read.plan, PlanOf(School()));
}

TEST(PlanDraft, WhatTheWindowDoesNotShowIsKept) {
    Json json = Small();
    // end-bell null and play "shuffle" have no place in the forms. After a timetable edit and
    // setting the bells back, the reread plan still has no end bell and has the play mode the
    // reader gives for shuffle.
    json["timetables"]["课"]["periods"][0]["end-bell"] = nullptr;
    json["bells"]["铃"]["play"] = "shuffle";
    PlanDraft draft = Opened(json.dump());
    TimetableForm form = draft.Timetable("课");
    form.periods[0].start = "08:05";
    draft.SetTimetable("课", form);
    draft.SetBells(draft.Bells());
    const Plan plan = *Reread(draft).plan;
    EXPECT_FALSE(plan.timetables[0].periods[0].endBell);
    EXPECT_EQ(plan.bells[0].rule.playMode, 1);
}

TEST(PlanDraft, WhatIsTypedWrongIsKeptAndNamedByItsPlace) {
    PlanDraft draft = Opened(Small().dump());
    TimetableForm form = draft.Timetable("课");
    // Both mistakes stay as typed in the forms. The reread names the period's end by its JSON
    // pointer, with bad-time.
    form.periods[0].end = "8:4x";
    draft.SetTimetable("课", form);
    draft.SetDays({{"运动会", "6/3x", ""}});
    EXPECT_EQ(draft.Timetable("课").periods[0].end, "8:4x");
    EXPECT_EQ(draft.Days()[0].dates, "6/3x");
    const auto error = Reread(draft).error;
    ASSERT_TRUE(error);
    EXPECT_EQ(error->pointer, "/timetables/课/periods/0/end");
    EXPECT_EQ(error->problem, "bad-time");
}

TEST(PlanDraft, AnOpenedTextThatIsNoObjectIsRefused) {
    PlanError error;
    // Cut-off text is bad JSON, while [1] is JSON but not an object and gives not-a-plan. The same
    // error value is reused for both calls.
    EXPECT_FALSE(PlanDraft::Open("{\"format\": ", error));
    EXPECT_EQ(error.problem, "bad-json");
    EXPECT_FALSE(PlanDraft::Open("[1]", error));
    EXPECT_EQ(error.problem, "not-a-plan");
}

TEST(PlanDraft, DatesAsTyped) {
    // Dates may be typed with / or -, ranges joined by -, ~ or .., and lists split by an ASCII or
    // a full-width comma. These become zero-padded MM-DD or MM-DD..MM-DD. Anything else is kept as
    // typed for the reader to name, and empty text gives no dates.
    const struct {
        const char* typed;
        std::vector<std::string> dates;
    } cases[] = {
        {"6/22-6/24", {"06-22..06-24"}},
        {"06-22..06-24", {"06-22..06-24"}},
        {"6/22", {"06-22"}},
        {"12-28~12-31", {"12-28..12-31"}},
        {"6/22-6/24, 12/28-12/31", {"06-22..06-24", "12-28..12-31"}},
        {"6/22-6/24，10/1", {"06-22..06-24", "10-01"}},
        {"六月", {"六月"}},
        {"6/22-x", {"6/22-x"}},
        {"06-22..", {"06-22.."}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(TypedDates(c.typed), c.dates) << c.typed;
}

TEST(PlanDraft, PeriodsPastedFromASpreadsheet) {
    // Rows split on tabs or commas into name, start and end. Blank and CRLF lines are dropped and
    // times stay as typed. A fourth column of 无 sets the last field to true.
    const auto rows = PastedPeriods("早读\t7:30\t7:55\r\n\r\n课间操\t09:40\t10:05\t无\n第三节,10:05,10:50\n");
    const std::vector<PeriodRow> expected = {
        {"早读", "7:30", "7:55", false}, {"课间操", "09:40", "10:05", true}, {"第三节", "10:05", "10:50", false}};
    EXPECT_EQ(rows, expected);
}

TEST(PlanDraft, ANewTimetableRingsTheBellsOfTheOthers) {
    PlanDraft draft = Opened(SchoolText());
    ASSERT_TRUE(draft.AddTimetable("运动会"));
    // A name already taken, or an empty name, is refused.
    EXPECT_FALSE(draft.AddTimetable("运动会"));
    EXPECT_FALSE(draft.AddTimetable(""));
    const TimetableForm form = draft.Timetable("运动会");
    // The new timetable takes the school's before bell and start bell, and has no periods.
    EXPECT_EQ(form.before, "预备铃");
    EXPECT_EQ(form.startBell, "上课铃");
    EXPECT_TRUE(form.periods.empty());
}

TEST(PlanDraft, ANewPlanStartsFromWhatMostSchoolsWant) {
    PlanDraft draft(2026);
    EXPECT_EQ(draft.Holidays().calendar, "builtin");
    EXPECT_EQ(draft.Holidays().workdays, 1);
    ASSERT_TRUE(draft.AddTimetable("夏季"));
    ASSERT_TRUE(draft.AddTimetable("冬季"));
    ASSERT_TRUE(draft.AddTimetable("周六"));
    const WeekForm schoolDays = {"", "夏季", "夏季", "夏季", "夏季", "夏季", ""};
    EXPECT_EQ(draft.Week(), schoolDays);  // the first timetable only
    WeekForm week = draft.Week();
    week[6] = "周六";
    draft.SetWeek(week);
    // A season named after a timetable rings that timetable where the base week rang its first
    // timetable, and keeps 周六. A name with no timetable copies the base week and covers the whole
    // year.
    draft.AddSeason("冬季");
    draft.AddSeason("期中");
    const WeekForm winter = {"", "冬季", "冬季", "冬季", "冬季", "冬季", "周六"};
    ASSERT_EQ(draft.Seasons().size(), 2u);
    EXPECT_EQ(draft.Seasons()[0].week, winter);
    EXPECT_EQ(draft.Seasons()[1].week, week);  // no timetable of its name: the base week
    EXPECT_EQ(draft.Seasons()[1].from, "01-01");
    EXPECT_EQ(draft.Seasons()[1].to, "12-31");
}

TEST(PlanPreview, AnExamDayRingsTheExamBellsWithTheAmplifier) {
    testsupport::MemoryFileSystem fs;
    const PreparedPlan prepared = PreparePlan(SchoolText(), fs, ".");
    ASSERT_FALSE(prepared.error);
    const DayBells exam = BellsOn(prepared.plan, prepared.holidays, {6, 22});
    EXPECT_EQ(exam.ringing.reason, DayReason::Listed);
    EXPECT_EQ(exam.ringing.timetable, "考试");
    ASSERT_EQ(exam.timers.size(), 10u);  // the power timer and three sessions of three bells
    // The power timer spans the exam day from 08:10:00 to 21:10:30, and the first bell is the 预备铃
    // at 08:20.
    EXPECT_EQ(RowText(exam.timers[0]), "08:10:00-21:10:30 power");
    EXPECT_EQ(RowText(exam.timers[1]), "08:20:00-08:20:20 预备铃.mp3");
    const DayBells holiday = BellsOn(prepared.plan, prepared.holidays, {10, 1});
    EXPECT_EQ(holiday.ringing.reason, DayReason::DayOff);
    EXPECT_TRUE(holiday.timers.empty());
}

TEST(PlanPreview, AMistakeStopsThePreparation) {
    testsupport::MemoryFileSystem fs;
    Json json = Small();
    json["holidays"] = {{"calendar", "nowhere.ics"}};
    // The calendar file is missing from /plans, so preparation stops at /holidays/calendar and
    // nothing is compiled.
    const PreparedPlan prepared = PreparePlan(json.dump(), fs, "/plans");
    ASSERT_TRUE(prepared.error);
    EXPECT_EQ(prepared.error->pointer, "/holidays/calendar");
    EXPECT_TRUE(prepared.compiled.specials.empty());
}

}  // namespace
}  // namespace plantest
