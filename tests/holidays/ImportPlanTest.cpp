// The import worked out before anything is written: what each list gains, loses and keeps, in
// the order the date page gives a list, and what stands in the way.
#include <gtest/gtest.h>

#include "core/holidays/ImportPlan.h"
#include "tests/check/CardFixture.h"
#include "tests/holidays/HolidayFixture.h"
#include "tests/card/NamedCases.h"

namespace holidaytest {
namespace {

using namedcases::PrintTo;
using namespace core::holidays;
using checkfixture::Music;
using checkfixture::TestCard;

// A card whose special programs 1 and 2 have a timer each and whose lists hold last year's days.
TestCard LastYearsCard(const char* off, const char* work) {
    // Programs 0 and 1 each get one timer, so neither the off nor the work list counts as lacking
    // a program.
    TestCard card;
    card.Special(0, {Music("08:00:00", "08:00:30")}).Special(1, {Music("08:00:00", "08:00:30")});
    card.Dates(0, DatesOf(off)).Dates(1, DatesOf(work));
    return card;
}

// The days of 2026 in a case: a few, so that each case reads.
const auto kDays = DaysOf(2026, "01-01 01-02 01-03 02-15", "01-04 02-14");

struct PlanCase {
    const char* name;
    ImportMode mode;
    // Contents of list 0 before the import.
    const char* offBefore;
    const char* added;
    const char* removed;
    const char* kept;
    // The whole list afterwards, as written.
    const char* after;
};

// ReplaceDropsLastYear: list 01-28 01-01 10-08 against days off 01-01 01-02 01-03 02-15 keeps
// 01-01, removes 01-28 and 10-08, adds the other three, and the result is sorted. Kept days stay
// in the list's own order, a repeated date is removed once and kept once, and Add removes nothing
// while sorting the union.
const PlanCase kPlanCases[] = {
    // Last year's moved days go; the list afterwards reads as a calendar.
    {"ReplaceDropsLastYear", ImportMode::Replace, "01-28 01-01 10-08", "01-02 01-03 02-15", "01-28 10-08", "01-01",
     "01-01 01-02 01-03 02-15"},
    {"ReplaceSortsTheDaysKeptAndAdded", ImportMode::Replace, "02-15 01-01", "01-02 01-03", "", "02-15 01-01",
     "01-01 01-02 01-03 02-15"},
    {"ReplaceKeepsARepeatedDateOnce", ImportMode::Replace, "01-01 01-01", "01-02 01-03 02-15", "01-01", "01-01",
     "01-01 01-02 01-03 02-15"},
    {"AddTakesNothingAway", ImportMode::Add, "01-28 01-01 10-08", "01-02 01-03 02-15", "", "01-28 01-01 10-08",
     "01-01 01-02 01-03 01-28 02-15 10-08"},
    {"IntoAnEmptyList", ImportMode::Replace, "", "01-01 01-02 01-03 02-15", "", "", "01-01 01-02 01-03 02-15"},
};

class Plan : public testing::TestWithParam<PlanCase> {};

TEST_P(Plan, AddsRemovesAndKeepsInCalendarOrder) {
    const PlanCase& c = GetParam();
    const TestCard card = LastYearsCard(c.offBefore, "");
    // No work list is chosen, so the plan holds only the off list.
    const ImportPlan plan = PlanImport(card.card(), kDays, {0, std::nullopt, c.mode});
    ASSERT_FALSE(plan.refusal);
    ASSERT_EQ(plan.lists.size(), 1u);
    const ListPlan& off = plan.lists[0];
    EXPECT_EQ(off.takes, DayKind::Off);
    EXPECT_EQ(DatesText(off.added), c.added);
    EXPECT_EQ(DatesText(off.removed), c.removed);
    EXPECT_EQ(DatesText(off.kept), c.kept);
    EXPECT_EQ(DatesText(off.dates), c.after);
    // before and after are the encoded file contents, matching the list before and the list
    // afterwards.
    EXPECT_EQ(off.before, core::EncodeDateFile(DatesOf(c.offBefore)));
    EXPECT_EQ(off.after, core::EncodeDateFile(DatesOf(c.after)));
    EXPECT_TRUE(off.Changed());
    EXPECT_TRUE(plan.CanWrite());
}

INSTANTIATE_TEST_SUITE_P(Modes, Plan, testing::ValuesIn(kPlanCases),
                         namedcases::kCaseName);

// The work list swaps last year's make-up days 01-26 02-08 for this year's 01-04 02-14, and
// lists[1] reports list 1.
TEST(PlanLists, MakeUpWorkdaysGoIntoTheWorkList) {
    const TestCard card = LastYearsCard("01-01", "01-26 02-08");
    const ImportPlan plan = PlanImport(card.card(), kDays, {0, 1, ImportMode::Replace});
    ASSERT_EQ(plan.lists.size(), 2u);
    EXPECT_EQ(plan.lists[1].list, 1);
    EXPECT_EQ(plan.lists[1].takes, DayKind::Work);
    EXPECT_EQ(DatesText(plan.lists[1].removed), "01-26 02-08");
    EXPECT_EQ(DatesText(plan.lists[1].dates), "01-04 02-14");
    EXPECT_TRUE(plan.conflicts.empty());
}

// The list already holds exactly the days off, only in another order, so nothing is added and the
// plan has no change to write.
TEST(PlanLists, AListAlreadyRightIsNotWrittenWhateverItsOrder) {
    const TestCard card = LastYearsCard("02-15 01-03 01-02 01-01", "01-04 02-14");
    const ImportPlan plan = PlanImport(card.card(), kDays, {0, 1, ImportMode::Replace});
    EXPECT_FALSE(plan.Changes());
    EXPECT_TRUE(plan.lists[0].added.empty());
}

// On an empty card the off list does not exist but gains 01-01, so it is changed; the work list
// gets no days and stays unmade.
TEST(PlanLists, AnAbsentListWithoutDaysIsNotMade) {
    TestCard card;
    const ImportPlan plan = PlanImport(card.card(), DaysOf(2026, "01-01"), {0, 1, ImportMode::Replace});
    ASSERT_EQ(plan.lists.size(), 2u);
    EXPECT_FALSE(plan.lists[0].existed);
    EXPECT_TRUE(plan.lists[0].Changed());
    EXPECT_FALSE(plan.lists[1].Changed());
}

// A conflict as one short line so whole lists compare at once; an in-two-lists conflict is
// expected to carry otherList and date, which are dereferenced.
std::string Describe(const Conflict& c) {
    switch (c.kind) {
    case ConflictKind::InTwoLists:
        return "in-two-lists " + std::to_string(c.list) + " " + std::to_string(*c.otherList) + " " + core::DateText(*c.date);
    case ConflictKind::ListWithoutProgram: return "without-program " + std::to_string(c.list);
    case ConflictKind::ProgramRings: return "program-rings " + std::to_string(c.list) + " " + std::to_string(c.count);
    // TooManyDays falls through to the return after the switch.
    case ConflictKind::TooManyDays: break;
    }
    return "too-many " + std::to_string(c.list) + " " + std::to_string(c.count);
}

std::vector<std::string> Describe(const std::vector<Conflict>& conflicts) {
    std::vector<std::string> lines;
    for (const Conflict& c : conflicts) lines.push_back(Describe(c));
    return lines;
}

// List 3, outside the import, holds 01-02, a new day off, and 01-04, a new workday, so it meets
// list 0 and list 1 once each; such a conflict still lets the plan be written.
TEST(PlanConflicts, ADayInAnotherListIsSaidOnce) {
    TestCard card = LastYearsCard("", "");
    card.Special(3, {Music("08:00:00", "08:00:30")}).Dates(3, DatesOf("01-02 01-04"));
    const ImportPlan plan = PlanImport(card.card(), kDays, {0, 1, ImportMode::Replace});
    EXPECT_EQ(Describe(plan.conflicts), (std::vector<std::string>{"in-two-lists 0 3 01-02", "in-two-lists 1 3 01-04"}));
    EXPECT_TRUE(plan.CanWrite());
}

// 01-01 given as both off and work puts the same day into both import lists.
TEST(PlanConflicts, ADayBothOffAndWorkIsInBothListsOfTheImport) {
    const TestCard card = LastYearsCard("", "");
    const ImportPlan plan = PlanImport(card.card(), DaysOf(2026, "01-01", "01-01"), {0, 1, ImportMode::Replace});
    EXPECT_EQ(Describe(plan.conflicts), (std::vector<std::string>{"in-two-lists 0 1 01-01"}));
}

TEST(PlanConflicts, ADayLeftInTheWorkListMeetsTheNewDaysOff) {
    // Added to, the work list keeps 01-02, which is now a day off.
    const TestCard card = LastYearsCard("", "01-02");
    const ImportPlan plan = PlanImport(card.card(), kDays, {0, 1, ImportMode::Add});
    EXPECT_EQ(Describe(plan.conflicts), (std::vector<std::string>{"in-two-lists 0 1 01-02"}));
}

// A missing program file is a program forgotten; one without timers silences the days.
TEST(PlanConflicts, AListWhoseProgramFileIsMissing) {
    // Program 0 exists without timers and list 4 has no program file, so only list 4 is reported;
    // the conflict does not stop the write.
    TestCard card;
    card.Special(0, {}).Dates(0, {});
    const ImportPlan plan = PlanImport(card.card(), kDays, {0, 4, ImportMode::Replace});
    EXPECT_EQ(Describe(plan.conflicts), (std::vector<std::string>{"without-program 4"}));
    EXPECT_TRUE(plan.CanWrite());
}

// Silent days off: a program file without timers is made where the off list's program has none;
// one already silent is left alone; one that rings, or cannot be read, is never emptied and
// stops the import.
TEST(PlanSilence, MakesTheProgramOnlyWhereItHasNoFile) {
    struct Case {
        const char* name;
        // Lays the card for the case before the plan.
        void (*lay)(TestCard&);
        // Whether a silent program file is expected in the plan.
        bool made;
        std::vector<std::string> conflicts;
    };
    const Case cases[] = {
        {"absent", [](TestCard&) {}, true, {}},
        {"already silent", [](TestCard& card) { card.Special(4, {}); }, false, {}},
        {"rings", [](TestCard& card) { card.Special(4, {Music("08:00:00", "08:00:30"), Music("09:00:00", "09:00:30")}); },
         false, {"program-rings 4 2"}},
        {"damaged",
         [](TestCard& card) {
             // An unreadable program is treated like one that rings, with a count of 0 timers.
             card.Damaged({core::CardFileKind::SpecialSchedule, 4}, {core::DamageRule::WrongMagic, std::nullopt});
         },
         false, {"program-rings 4 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCard card;
        c.lay(card);
        // The fourth field asks for silent days off for list 4's program.
        const ImportPlan plan = PlanImport(card.card(), kDays, {4, std::nullopt, ImportMode::Replace, true});
        EXPECT_EQ(Describe(plan.conflicts), c.conflicts);
        // Here the plan is writable exactly when the case has no conflict.
        EXPECT_EQ(plan.CanWrite(), c.conflicts.empty());
        ASSERT_EQ(plan.silentProgram.has_value(), c.made);
        if (c.made) {
            EXPECT_EQ(plan.silentProgram->program, 4);
            EXPECT_EQ(plan.silentProgram->bytes, core::SilentProgramFile(4));
        }
        // Without the choice, nothing is made and a missing program is said as before.
        const ImportPlan plain = PlanImport(card.card(), kDays, {4, std::nullopt, ImportMode::Replace});
        EXPECT_FALSE(plain.silentProgram);
    }
}

// Ten months of 28 days (280) and 84 dates of month 13 fill list 0 with 364 distinct dates; Add
// brings the 4 days off of kDays, 368 in all, over 365.
TEST(PlanConflicts, MoreThan365DaysIsNotWritable) {
    std::string full;
    for (int month = 3; month <= 12; ++month) {
        for (int day = 1; day <= 28; ++day) full += core::DateText({std::uint8_t(month), std::uint8_t(day)}) + " ";
    }
    for (int day = 1; day <= 84; ++day) full += core::DateText({13, std::uint8_t(day)}) + " ";  // 364 in all
    TestCard card = LastYearsCard("", "");
    card.Dates(0, DatesOf(full));
    const ImportPlan add = PlanImport(card.card(), kDays, {0, std::nullopt, ImportMode::Add});
    EXPECT_EQ(Describe(add.conflicts), (std::vector<std::string>{"too-many 0 368"}));
    EXPECT_FALSE(add.CanWrite());
    // Replacing the same list fits.
    EXPECT_TRUE(PlanImport(card.card(), kDays, {0, std::nullopt, ImportMode::Replace}).CanWrite());
}

// List 2 is damaged and list 3 busy; a refused plan names the list at fault, or -1 when the choice
// itself is wrong (same list twice, index 6 or -1), holds no lists and cannot be written.
TEST(PlanRefusals, WhatCannotBePlannedAtAll) {
    TestCard card = LastYearsCard("", "");
    card.Damaged({core::CardFileKind::SpecialDates, 2}, {core::DamageRule::DatesOddLength, std::nullopt});
    card.Unavailable({core::CardFileKind::SpecialDates, 3}, core::CardFileState::Busy);
    struct Refused {
        ImportChoice choice;
        PlanRefusal refusal;
        int list;
    };
    const Refused cases[] = {
        {{0, 0, ImportMode::Replace}, PlanRefusal::SameList, -1},
        {{6, std::nullopt, ImportMode::Replace}, PlanRefusal::NoSuchList, -1},
        {{0, -1, ImportMode::Replace}, PlanRefusal::NoSuchList, -1},
        {{2, 1, ImportMode::Replace}, PlanRefusal::ListUnreadable, 2},
        {{0, 3, ImportMode::Add}, PlanRefusal::ListUnreadable, 3},
    };
    for (const Refused& c : cases) {
        const ImportPlan plan = PlanImport(card.card(), kDays, c.choice);
        ASSERT_TRUE(plan.refusal) << c.choice.offList;
        EXPECT_EQ(*plan.refusal, c.refusal) << c.choice.offList;
        EXPECT_EQ(plan.refusedList, c.list);
        EXPECT_TRUE(plan.lists.empty());
        EXPECT_FALSE(plan.CanWrite());
    }
}

}  // namespace
}  // namespace holidaytest

namespace holidaytest {
namespace {

// Which list an import proposes for a year's days: the one already holding most of them, else
// an empty one whose program is silent, never one holding other days.
struct ProposalCase {
    const char* name;
    TestCard (*card)();
    DayKind kind;
    // The list already chosen for the other kind; never proposed.
    std::optional<int> other;
    std::optional<int> proposed;
    bool anyDays = true;  // false: the year has no days of the kind
};

// Gives gtest the case name instead of the struct's bytes.
void PrintTo(const ProposalCase& c, std::ostream* out) { *out << c.name; }

// Exam days in list 0 with the exam bells; list 1's program rings, its list is empty.
TestCard ExamCard() {
    // Lists 2 to 5 stay empty with no program files.
    TestCard card;
    card.Special(0, {Music("08:00:00", "08:00:30")}).Dates(0, DatesOf("06-22 06-23"));
    card.Special(1, {Music("08:00:00", "08:00:30")});
    return card;
}

// MostOfTheDays: list 3 holds one of the days off (01-01), list 4 two (01-01 01-02), so list 4
// wins despite its extra 10-08. Without any list holding the days, an empty list whose program is
// absent or has no timers is proposed; none is when every list holds other days or the year has no
// days of the kind.
const ProposalCase kProposals[] = {
    {"MostOfTheDays",
     [] {
         TestCard card = ExamCard();
         card.Dates(3, DatesOf("01-01")).Dates(4, DatesOf("01-01 01-02 10-08"));
         return card;
     },
     DayKind::Off, std::nullopt, 4},
    {"AnEmptyListWhoseProgramIsSilent", ExamCard, DayKind::Off, std::nullopt, 2},
    {"AnEmptyProgramFileIsSilentToo",
     [] {
         TestCard card = ExamCard();
         card.Special(2, {Music("08:00:00", "08:00:30")}).Special(3, {}).Dates(3, {});
         return card;
     },
     DayKind::Off, std::nullopt, 3},
    {"NeverTheOtherKindsList", ExamCard, DayKind::Work, 2, 3},
    {"NoListFree",
     [] {
         TestCard card = ExamCard();
         // n from 1 to 5 puts 05-01 to 05-05 into lists 1 to 5, so no list is empty.
         for (int n = 1; n < 6; ++n) card.Dates(n, DatesOf("05-0" + std::to_string(n)));
         return card;
     },
     DayKind::Off, std::nullopt, std::nullopt},
    {"NoDaysOfTheKind", [] { return TestCard(); }, DayKind::Work, std::nullopt, std::nullopt, false},
};

class Proposal : public testing::TestWithParam<ProposalCase> {};

TEST_P(Proposal, TakesTheListThatHoldsTheDaysOrAFreeOne) {
    const TestCard card = GetParam().card();
    // For the last case the year has days off but no workdays.
    const auto days = GetParam().anyDays ? kDays : DaysOf(2026, "01-01", "");
    EXPECT_EQ(ProposedList(card.card(), days, GetParam().kind, GetParam().other), GetParam().proposed);
}

INSTANTIATE_TEST_SUITE_P(Lists, Proposal, testing::ValuesIn(kProposals), [](const auto& info) {
    return std::string(info.param.name);
});

// Replace removes 01-28 and 10-08 from list 0 and 01-26 from list 1, one entry per list; Add
// removes nothing, so it gives no entries.
TEST(PlanRemovals, NameTheDaysAReplaceTakesAwayByList) {
    const TestCard card = LastYearsCard("01-28 01-01 10-08", "01-26");
    const ImportPlan plan = PlanImport(card.card(), kDays, {0, 1, ImportMode::Replace});
    const std::vector<RemovedDays> removed = DaysRemoved(plan);
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0].list, 0);
    EXPECT_EQ(DatesText(removed[0].dates), "01-28 10-08");
    EXPECT_EQ(removed[1].list, 1);
    EXPECT_EQ(DatesText(removed[1].dates), "01-26");
    EXPECT_TRUE(DaysRemoved(PlanImport(card.card(), kDays, {0, 1, ImportMode::Add})).empty());
}

}  // namespace
}  // namespace holidaytest
