// Calendars that read: the published years in every form, then each thing an all-day calendar
// may hold, one case at a time.
#include <gtest/gtest.h>

#include <string>

#include "core/holidays/BuiltInHolidays.h"
#include "core/holidays/HolidayFileReader.h"
#include "tests/holidays/HolidayFixture.h"
#include "tests/card/NamedCases.h"

namespace holidaytest {
namespace {

using namedcases::PrintTo;
using namespace core::holidays;

// Where a year's calendar comes from.
struct Source {
    // Printed as the test instance's name.
    const char* name;
    int year;
    const char* file;  // a test calendar; nullptr: the year built in
    // How many events the calendar is expected to skip while reading.
    std::size_t skipped;
};

// Each year is read from an ICS file, from a JSON file and from the built-in data, and all three
// must give the same days.
const Source kSources[] = {
    {"Ics2025", 2025, "cn-2025.ics", 1},  // LF, DTEND, a time zone and an alarm inside an event
    {"Json2025", 2025, "cn-2025.json", 0},
    {"BuiltIn2025", 2025, nullptr, 0},
    {"Ics2026", 2026, "cn-2026.ics", 0},  // BOM, CRLF, DURATION in days and weeks, folded summaries
    {"Json2026", 2026, "cn-2026.json", 0},
    {"BuiltIn2026", 2026, nullptr, 0},
};

class PublishedYear : public testing::TestWithParam<Source> {};

// A source with a file is read as text and must read without error; one without takes the built-in
// data, which must exist for that year.
TEST_P(PublishedYear, GivesExactlyThePublishedDaysOffAndMakeUpWorkdays) {
    const Source& source = GetParam();
    HolidayFile file;
    if (source.file) {
        const CalendarRead read = ReadHolidayText(Calendar(source.file));
        ASSERT_FALSE(read.error) << CalendarErrorText(*read.error);
        file = read.holidays;
    } else {
        const auto builtIn = BuiltInHolidays(source.year);
        ASSERT_TRUE(builtIn);
        file = *builtIn;
    }
    // kPublished holds 2025 then 2026, so source.year - 2025 picks 0 or 1; a source of any other
    // year would index outside it.
    const Published& published = kPublished[source.year - 2025];
    const YearDays days = DaysOfYear(file, source.year);
    EXPECT_EQ(DatesText(days.days, DayKind::Off), published.off);
    EXPECT_EQ(DatesText(days.days, DayKind::Work), published.work);
    // leftOut counts the file's days outside the chosen year, so none may fall outside for a file
    // of one published year.
    EXPECT_EQ(days.leftOut, 0u);
    EXPECT_EQ(file.skippedEvents, source.skipped);
    // The file must hold days of its own year only, no other year.
    EXPECT_EQ(YearsOf(file), std::vector<int>{source.year});
    // Each day, off or work, needs a name; the failure message names the date.
    for (const HolidayDay& day : days.days) EXPECT_FALSE(day.name.empty()) << day.month << "-" << day.day;
}

// kCaseName makes each instance's name from its Source.
INSTANTIATE_TEST_SUITE_P(BothFileKindsAndBuiltIn, PublishedYear, testing::ValuesIn(kSources),
                         namedcases::kCaseName);

// The built-in years begin with 2025 and 2026, and 2024 has no data.
TEST(BuiltInHolidays, ListsTheYearsOfItsDataFilesAndNoOther) {
    const std::vector<int> years = BuiltInYears();
    ASSERT_GE(years.size(), 2u);
    EXPECT_EQ(years[0], 2025);
    EXPECT_EQ(years[1], 2026);
    EXPECT_FALSE(BuiltInHolidays(2024));
    // Each file is a dataset of its own year only.
    for (const int year : years) {
        const auto file = BuiltInHolidays(year);
        ASSERT_TRUE(file) << year;
        EXPECT_EQ(YearsOf(*file), std::vector<int>{year});
    }
}

// One calendar in a case: its events, the year chosen, what it gives.
struct Case {
    const char* name;
    const char* events;
    int year;
    // Expected days off as "MM-DD ...", in the order they are given.
    const char* off;
    const char* work;
    // Events the reader does not take.
    std::size_t skipped = 0;
    // Days the calendar holds outside the year chosen.
    std::size_t leftOut = 0;
};

// DTEND is exclusive: 20250130 to 20250203 gives the four days 01-30 to 02-02, and an event with
// neither DTEND nor DURATION is one day. A span over the year end gives 12-31 for 2025 with 01-01
// and 01-02 left out (2), and those two for 2026 with 12-31 left out (1). Timed, recurring and
// non-event components are counted as skipped; events whose summary marks a make-up day give
// workdays.
const Case kCases[] = {
    {"OneDayWithoutEnd", "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250101\nSUMMARY:元旦\nEND:VEVENT\n", 2025, "01-01", ""},
    {"SpanAcrossAMonthEnd",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250130\nDTEND;VALUE=DATE:20250203\nSUMMARY:春节\nEND:VEVENT\n", 2025,
     "01-30 01-31 02-01 02-02", ""},
    {"SpanAcrossTheEndOfFebruaryInALeapYear",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20280228\nDURATION:P2D\nEND:VEVENT\n", 2028, "02-28 02-29", ""},
    {"SpanAcrossAYearEndTheFirstYear",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20251231\nDTEND;VALUE=DATE:20260103\nSUMMARY:元旦\nEND:VEVENT\n", 2025,
     "12-31", "", 0, 2},
    {"SpanAcrossAYearEndTheSecondYear",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20251231\nDTEND;VALUE=DATE:20260103\nSUMMARY:元旦\nEND:VEVENT\n", 2026,
     "01-01 01-02", "", 0, 1},
    {"DurationInWeeks", "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20261001\nDURATION:P1W\nEND:VEVENT\n", 2026,
     "10-01 10-02 10-03 10-04 10-05 10-06 10-07", ""},
    {"MakeUpSunday", "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250126\nSUMMARY:春节补班\nEND:VEVENT\n", 2025, "", "01-26"},
    {"DateWithoutValueParameter", "BEGIN:VEVENT\nDTSTART:20250405\nSUMMARY:清明节\nEND:VEVENT\n", 2025, "04-05", ""},
    {"LowerCaseNames", "begin:vevent\ndtstart;value=date:20250501\nsummary:劳动节\nend:vevent\n", 2025, "05-01", ""},
    {"SummaryFoldedWithASpace", "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250208\nSUMMARY:春节\n 补班\nEND:VEVENT\n",
     2025, "", "02-08"},
    {"PropertyFoldedWithATab", "BEGIN:VEVENT\nDTSTART;VALUE=DATE:2025\n\t0928\nSUMMARY:国庆节上班\nEND:VEVENT\n", 2025,
     "", "09-28"},
    {"TimedEventSkipped",
     "BEGIN:VEVENT\nDTSTART:20250101T090000\nDTEND:20250101T100000\nSUMMARY:年会\nEND:VEVENT\n"
     "BEGIN:VEVENT\nDTSTART;TZID=Asia/Shanghai:20250102T080000Z\nEND:VEVENT\n",
     2025, "", "", 2},
    {"RecurringEventsSkipped",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250101\nRRULE:FREQ=YEARLY\nSUMMARY:元旦\nEND:VEVENT\n"
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250501\nRDATE;VALUE=DATE:20260501\nEND:VEVENT\n",
     2025, "", "", 2},
    {"OtherComponentsSkipped",
     "BEGIN:VTODO\nDTSTART;VALUE=DATE:20250101\nEND:VTODO\nBEGIN:VJOURNAL\nEND:VJOURNAL\n"
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250404\nEND:VEVENT\n",
     2025, "04-04", "", 2},
    {"EventWithoutStartSkipped", "BEGIN:VEVENT\nSUMMARY:没有日期\nEND:VEVENT\n", 2025, "", "", 1},
};

class CalendarCase : public testing::TestWithParam<Case> {};

TEST_P(CalendarCase, GivesItsDays) {
    const Case& c = GetParam();
    // The cases hold only their events: the calendar begins and ends here, with LF line ends and a
    // VERSION line.
    const std::string text = std::string("BEGIN:VCALENDAR\nVERSION:2.0\n") + c.events + "END:VCALENDAR\n";
    const CalendarRead read = ReadHolidayText(text);
    ASSERT_FALSE(read.error) << CalendarErrorText(*read.error);
    const YearDays days = DaysOfYear(read.holidays, c.year);
    EXPECT_EQ(DatesText(days.days, DayKind::Off), c.off);
    EXPECT_EQ(DatesText(days.days, DayKind::Work), c.work);
    EXPECT_EQ(read.holidays.skippedEvents, c.skipped);
    EXPECT_EQ(days.leftOut, c.leftOut);
}

INSTANTIATE_TEST_SUITE_P(AllDayCalendars, CalendarCase, testing::ValuesIn(kCases),
                         namedcases::kCaseName);

TEST(CalendarText, EscapesAndFoldsAreUndoneInTheName) {
    const CalendarRead read = ReadHolidayText(
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20251001\r\n"
        "SUMMARY:国庆节\\, 中秋节\\; 放假\\\\说明\\n第二\r\n 行\\N完\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    ASSERT_FALSE(read.error);
    ASSERT_EQ(read.holidays.days.size(), 1u);
    EXPECT_EQ(read.holidays.days[0].name, "国庆节, 中秋节; 放假\\说明\n第二行\n完");
}

// The colon and semicolon inside the quoted parameter value are not taken as the end of the
// property name, so the date is still read.
TEST(CalendarText, QuotedParameterMayHoldAColon) {
    const CalendarRead read = ReadHolidayText(
        "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;X-NOTE=\"a:b;c\";VALUE=DATE:20250101\nEND:VEVENT\nEND:VCALENDAR\n");
    ASSERT_FALSE(read.error);
    EXPECT_EQ(DatesText(read.holidays.days, DayKind::Off), "01-01");
}

// A two-day event from 10-01 and a one-day event on 10-02 leave three entries in the file, yet the
// year has 10-02 only once.
TEST(CalendarText, ADayGivenTwiceIsOneDayOfTheYear) {
    const CalendarRead read = ReadHolidayText(
        "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20251001\nDURATION:P2D\nEND:VEVENT\n"
        "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20251002\nEND:VEVENT\nEND:VCALENDAR\n");
    ASSERT_FALSE(read.error);
    EXPECT_EQ(read.holidays.days.size(), 3u);
    EXPECT_EQ(DatesText(DaysOfYear(read.holidays, 2025).days, DayKind::Off), "10-01 10-02");
}

// JSON: a day without a name reads as an empty name, isOffDay false reads as a workday, and fields
// such as source and note are ignored; days keep their file order.
TEST(Dataset, ReadsNamesAndKindsAndIgnoresOtherFields) {
    const CalendarRead read = ReadHolidayText(
        R"({"year": 2027, "source": "test", "days": [
            {"name": "春节", "date": "2027-02-11", "isOffDay": true},
            {"date": "2027-02-07", "isOffDay": false, "note": "no name"}]})");
    ASSERT_FALSE(read.error) << CalendarErrorText(*read.error);
    ASSERT_EQ(read.holidays.days.size(), 2u);
    EXPECT_EQ(read.holidays.days[0], (HolidayDay{2027, 2, 11, "春节", DayKind::Off}));
    EXPECT_EQ(read.holidays.days[1], (HolidayDay{2027, 2, 7, "", DayKind::Work}));
}

}  // namespace
}  // namespace holidaytest
