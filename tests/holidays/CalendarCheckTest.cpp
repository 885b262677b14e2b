// A card's lists against a year's calendar: what is missing and what is too much, in each list.
#include <gtest/gtest.h>

#include "core/holidays/CalendarCheck.h"
#include "tests/check/CardFixture.h"
#include "tests/holidays/HolidayFixture.h"

namespace holidaytest {
namespace {

using namespace core::holidays;
using checkfixture::Describe;
using checkfixture::TestCard;
using Lines = std::vector<std::string>;

const auto kCheckedDays = DaysOf(2026, "01-01 01-02 01-03", "01-04");

// List 0 holds 01-01 01-28 01-02 and list 1 holds 01-26 01-04, so against kCheckedDays list 0
// lacks 01-03 and has 01-28 too much, list 1 has 01-26 too much and nothing missing; list n is
// reported under SDATE0(n+1).DAT.
TEST(CalendarCheck, LastYearsListsAreCaught) {
    TestCard card;
    card.Dates(0, DatesOf("01-01 01-28 01-02")).Dates(1, DatesOf("01-26 01-04"));
    const auto findings = CheckAgainstCalendar(card.card(), kCheckedDays, 0, 1);
    EXPECT_EQ(Describe(findings), (Lines{
                                      "SDATE01.DAT 01-03 warning holiday-not-listed",
                                      "SDATE01.DAT 01-28 warning listed-not-holiday",
                                      "SDATE02.DAT 01-26 warning listed-not-workday",
                                  }));
    // Each finding must carry a text besides its code; the code is streamed so a failure names the
    // finding with the empty message.
    for (const auto& finding : findings) EXPECT_STRNE(finding.message, "") << finding.code;
}

// With no work list index only list 0 is compared, so list 1 holding 05-05, which would otherwise
// be listed-not-workday, gives no finding.
TEST(CalendarCheck, WithoutAWorkListOnlyTheDaysOffAreChecked) {
    TestCard card;
    card.Dates(0, DatesOf("01-01 01-02 01-03")).Dates(1, DatesOf("05-05"));
    EXPECT_TRUE(CheckAgainstCalendar(card.card(), kCheckedDays, 0).empty());
}

// An empty card has no lists 2 and 3: every day off is missing from SDATE03.DAT and the make-up
// workday 01-04 from SDATE04.DAT, one finding each.
TEST(CalendarCheck, AnAbsentListMissesEveryDay) {
    TestCard card;
    EXPECT_EQ(Describe(CheckAgainstCalendar(card.card(), kCheckedDays, 2, 3)), (Lines{
                                                                           "SDATE03.DAT 01-01 warning holiday-not-listed",
                                                                           "SDATE03.DAT 01-02 warning holiday-not-listed",
                                                                           "SDATE03.DAT 01-03 warning holiday-not-listed",
                                                                           "SDATE04.DAT 01-04 warning workday-not-listed",
                                                                       }));
}

// 05-01 listed twice yields a single finding, and the work list, damaged with an odd length, gives
// none at all, not even workday-not-listed for 01-04.
TEST(CalendarCheck, ARepeatedDateIsSaidOnceAndAnUnreadableListNotAtAll) {
    TestCard card;
    card.Dates(0, DatesOf("05-01 05-01 01-01 01-02 01-03"));
    card.Damaged({core::CardFileKind::SpecialDates, 1}, {core::DamageRule::DatesOddLength, std::nullopt});
    EXPECT_EQ(Describe(CheckAgainstCalendar(card.card(), kCheckedDays, 0, 1)),
              (Lines{"SDATE01.DAT 05-01 warning listed-not-holiday"}));
}

}  // namespace
}  // namespace holidaytest
