// Calendars that do not read: each gives the problem and its place, and no days at all.
#include <gtest/gtest.h>

#include <string>

#include "core/holidays/HolidayFileReader.h"
#include "support/FaultyFileSystem.h"
#include "support/MemoryFileSystem.h"
#include "tests/card/NamedCases.h"

namespace holidaytest {
namespace {

using namedcases::PrintTo;
using namespace core::holidays;
using P = CalendarProblem;

// One calendar text that must not read, with the exact problem, line, column and JSON pointer it
// must be refused with.
struct BadCase {
    const char* name;
    std::string text;
    CalendarError error;
};

// An event of `lines`, lines 2 on, in a whole calendar.
std::string Event(const std::string& lines) {
    return "BEGIN:VCALENDAR\nBEGIN:VEVENT\n" + lines + "END:VEVENT\nEND:VCALENDAR\n";
}

// A place left at 0 and an empty pointer mean that part of the error is unset. The JSON field
// cases give a pointer and no line.
CalendarError At(P problem, int line = 0, int column = 0, std::string pointer = {}) {
    return {problem, line, column, std::move(pointer)};
}

const std::string kBom = "\xEF\xBB\xBF";

const BadCase kBadCases[] = {
    {"NoEndOfEvent", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20250101\n", At(P::Truncated, 2)},
    {"NoEndOfCalendar", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20250101\nEND:VEVENT\n", At(P::Truncated, 1)},
    {"CalendarEndedInsideAnEvent",
     "BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20250101\nEND:VCALENDAR\n", At(P::Truncated, 3)},
    {"EndWithoutBegin", "BEGIN:VCALENDAR\nEND:VEVENT\nEND:VCALENDAR\n", At(P::UnexpectedEnd, 2)},
    {"NoVcalendar", "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250101\nEND:VEVENT\n", At(P::NotACalendar, 1)},
    {"PlainTextAfterBlankLines", "\n\nholidays: 01-01\n", At(P::NotACalendar, 3)},
    {"EmptyFile", "", At(P::NotACalendar, 0)},
    {"OnlyAByteOrderMark", kBom, At(P::NotACalendar, 0)},
    {"DtendBeforeDtstart", Event("DTSTART;VALUE=DATE:20250105\nDTEND;VALUE=DATE:20250101\n"), At(P::EndNotAfterStart, 4)},
    {"DtendOnDtstart", Event("DTSTART;VALUE=DATE:20250105\nDTEND;VALUE=DATE:20250105\n"), At(P::EndNotAfterStart, 4)},
    {"DurationOfNoDays", Event("DTSTART;VALUE=DATE:20250105\nDURATION:P0D\n"), At(P::EndNotAfterStart, 4)},
    {"February30", Event("SUMMARY:春节\nDTSTART;VALUE=DATE:20250230\n"), At(P::BadDate, 4)},
    {"February29OfACommonYear", Event("DTSTART;VALUE=DATE:20250229\n"), At(P::BadDate, 3)},
    {"Month13", Event("DTSTART;VALUE=DATE:20251301\n"), At(P::BadDate, 3)},
    {"DateWithDashes", Event("DTSTART;VALUE=DATE:2025-01-01\n"), At(P::BadDate, 3)},
    {"AllDayStartTimedEnd", Event("DTSTART;VALUE=DATE:20250101\nDTEND:20250102T120000\n"), At(P::BadDate, 4)},
    {"DurationInHours", Event("DTSTART;VALUE=DATE:20250101\nDURATION:PT12H\n"), At(P::BadDuration, 4)},
    {"SpanOfMoreThanAYear", Event("DTSTART;VALUE=DATE:20250101\nDTEND;VALUE=DATE:20260103\n"), At(P::SpanTooLong, 4)},
    {"ByteOrderMarkKeepsTheLines", kBom + Event("DTSTART;VALUE=DATE:20250230\n"), At(P::BadDate, 3)},
    {"ByteOrderMarkWithCrlf", kBom + "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250101\r\n", At(P::Truncated, 2)},
    {"BrokenUtf8", Event("DTSTART;VALUE=DATE:20250101\nSUMMARY:\xE6\x98\n"), At(P::BadUtf8, 4)},
    {"OverlongUtf8", Event("SUMMARY:\xC0\xAF\n"), At(P::BadUtf8, 3)},
    {"Utf8Surrogate", Event("SUMMARY:\xED\xA0\x80\n"), At(P::BadUtf8, 3)},
    {"TooLarge", std::string((5u << 20), ' '), At(P::TooLarge, 0)},
    {"JsonSyntax", "{\"days\": [\n  {\"date\": \"2027-02-11\",, \"isOffDay\": true}\n]}", At(P::BadJson, 2, 25)},
    {"JsonCutShort", "{\"days\": [\n", At(P::BadJson, 2, 1)},
    {"JsonRepeatedKeyInADay",
     R"({"days": [{"date": "2027-02-11", "isOffDay": true}, {"date": "2027-02-12", "date": "2027-02-13", "isOffDay": true}]})",
     At(P::RepeatedKey, 0, 0, "/days/1/date")},
    {"JsonRepeatedTopKey", R"({"days": [], "days": []})", At(P::RepeatedKey, 0, 0, "/days")},
    {"JsonWithoutDays", R"({"year": 2027})", At(P::MissingField, 0, 0, "/days")},
    {"JsonDayWithoutKind", R"({"days": [{"date": "2027-02-11"}]})", At(P::MissingField, 0, 0, "/days/0/isOffDay")},
    {"JsonKindNotBoolean", R"({"days": [{"date": "2027-02-11", "isOffDay": "yes"}]})",
     At(P::WrongType, 0, 0, "/days/0/isOffDay")},
    {"JsonYearNotNumber", R"({"year": "2027", "days": []})", At(P::WrongType, 0, 0, "/year")},
    {"JsonNotAnObject", R"([{"date": "2027-02-11", "isOffDay": true}])", At(P::WrongType, 0, 0, "")},
    {"JsonFebruary30", R"({"days": [{"name": "x", "date": "2027-02-30", "isOffDay": true}]})",
     At(P::BadDate, 0, 0, "/days/0/date")},
    {"JsonDateWithoutDashes", R"({"days": [{"date": "20270211", "isOffDay": true}]})", At(P::BadDate, 0, 0, "/days/0/date")},
    {"JsonBrokenUtf8", "{\"days\": [\n{\"name\": \"\xE6\", \"date\": \"2027-02-11\", \"isOffDay\": true}]}", At(P::BadUtf8, 2)},
};

class BadCalendar : public testing::TestWithParam<BadCase> {};

// The problem keys are compared first so that a wrong problem shows up by its key. The full error
// is printed in its text form when it differs.
TEST_P(BadCalendar, SaysWhatAndWhereAndGivesNoDays) {
    const CalendarRead read = ReadHolidayText(GetParam().text);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(ProblemKey(read.error->problem), std::string(ProblemKey(GetParam().error.problem)));
    EXPECT_EQ(*read.error, GetParam().error) << CalendarErrorText(*read.error);
    // A calendar that is refused yields no days at all, not the days read before the problem.
    EXPECT_TRUE(read.holidays.days.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, BadCalendar, testing::ValuesIn(kBadCases),
                         namedcases::kCaseName);

// The message names the line, the line and column, or the JSON pointer, whichever the error holds.
// TooLarge has no place and names the size limit instead.
TEST(BadCalendarText, NamesTheLineOrThePlaceAndTheLimit) {
    EXPECT_EQ(CalendarErrorText(At(P::BadDate, 3)), "第 3 行：日期无效，或者日历上没有这一天。");
    EXPECT_EQ(CalendarErrorText(At(P::BadJson, 2, 25)), "第 2 行第 25 列：数据集不是有效的JSON。");
    EXPECT_EQ(CalendarErrorText(At(P::BadDate, 0, 0, "/days/0/date")), "/days/0/date：日期无效，或者日历上没有这一天。");
    EXPECT_EQ(CalendarErrorText(At(P::TooLarge)), "文件太大：节假日文件最多读取 4194304 字节。");
}

TEST(CalendarFile, OverTheLimitIsRefusedWithoutBeingRead) {
    testsupport::MemoryFileSystem memory;
    // One byte over kMaxCalendarBytes is enough.
    memory.SetFile("/big.ics", testsupport::Bytes(kMaxCalendarBytes + 1, ' '));
    testsupport::FaultyFileSystem fs(memory);
    const auto read = ReadHolidayFile(fs, "/big.ics");
    // The read itself succeeds and carries a calendar problem, TooLarge, not a file failure. The
    // size alone decides, with no Read call.
    ASSERT_TRUE(read.ok());
    ASSERT_TRUE(read->error);
    EXPECT_EQ(read->error->problem, P::TooLarge);
    EXPECT_EQ(fs.Calls(testsupport::IoCall::Read), 0u);
}

TEST(CalendarFile, AtTheLimitIsRead) {
    testsupport::MemoryFileSystem memory;
    const std::string calendar = "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20250101\nEND:VEVENT\nEND:VCALENDAR\n";
    testsupport::Bytes bytes(calendar.begin(), calendar.end());
    // Padding with newlines brings the text to exactly kMaxCalendarBytes, which is still read, and
    // the one event gives one day.
    bytes.resize(kMaxCalendarBytes, '\n');
    memory.SetFile("/full.ics", bytes);
    const auto read = ReadHolidayFile(memory, "/full.ics");
    ASSERT_TRUE(read.ok());
    ASSERT_FALSE(read->error) << CalendarErrorText(*read->error);
    EXPECT_EQ(read->holidays.days.size(), 1u);
}

TEST(CalendarFile, ThatCannotBeOpenedIsAFileFailure) {
    testsupport::MemoryFileSystem memory;
    const auto read = ReadHolidayFile(memory, "/missing.ics");
    // A file that cannot be opened fails the read itself with FileNotFound, unlike the calendar
    // problems, which come back inside a successful read.
    ASSERT_FALSE(read.ok());
    ASSERT_TRUE(read.error());
    EXPECT_EQ(read.error()->cause(), core::FileErrorCause::FileNotFound);
}

}  // namespace
}  // namespace holidaytest
