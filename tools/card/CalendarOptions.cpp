/*
 * Connects the holiday calendar options to a CLI11 command and turns their values into what the
 * commands use. The values become zero-based import lists, or the days of one year taken from the
 * built-in dates or a calendar file. Each helper states its refusal on stderr through Complain and
 * returns an empty optional, so callers only set the exit code.
 */
#include "tools/card/CalendarOptions.h"

#include <vector>

#include "core/holidays/BuiltInHolidays.h"
#include "core/holidays/HolidayFileReader.h"
#include "core/text/CardWords.h"
#include "core/text/HolidayTexts.h"
#include "tools/card/CardSource.h"
#include "tools/card/ToolLanguage.h"

namespace cardtool {

namespace {

using namespace core::holidays;

// Lists are given on the command line as 1 to kLists.
constexpr int kLists = 6;

// "2025 2026", or 无 for none.
std::string YearsText(const std::vector<int>& years) {
    std::string text;
    // A space goes only between years: {2025, 2026} gives "2025 2026", and no years gives the word
    // for none.
    for (const int year : years) text += (text.empty() ? "" : " ") + std::to_string(year);
    return text.empty() ? std::string(core::CardWord("word.none")) : text;
}

// The calendar file read, or none after saying why.
std::optional<HolidayFile> CalendarOf(const std::string& command, const CalendarOptions& options) {
    const std::string file = options.calendar.value_or("");
    // Only the exact word selects the built-in dates. A file of that name must be given with a
    // path, such as ./builtin.
    if (file == kBuiltInCalendar) {
        auto built = BuiltInHolidays(options.year);
        if (!built) {
            Complain(command, HolidaySentence("year.not-built-in",
                                              {std::to_string(options.year), YearsText(BuiltInYears())}));
        }
        return built;
    }
    // Noted so that an exception escaping the read names this file.
    NoteWorkingOn(file);
    auto read = ReadHolidayFile(*Context().fs, file);
    // The file could not be opened or read at all.
    if (!read.ok()) {
        ComplainOf(command, read.error(), file);
        return std::nullopt;
    }
    // The file was read but its content has a mistake, described by CalendarErrorText.
    if (read->error) {
        Complain(command, file + ": " + CalendarErrorText(*read->error));
        return std::nullopt;
    }
    return std::move(read->holidays);
}

}  // namespace

void AddCalendarOptions(CLI::App& command, CalendarOptions& options, bool required) {
    const std::string builtIn = kBuiltInCalendar;
    CLI::Option* calendar = command.add_option(
        "--calendar", options.calendar,
        WithValue(WithValue(Tr(TAVREL_TRANSLATE_NOOP("CardTool",
                                                     "节假日日历：.ics 文件或 JSON 数据集，或用“%1”表示 "
                                                     "--year 那一年内置的日期（%2；同名的文件写成 ./%1）。")),
                            builtIn),
                  YearsText(BuiltInYears()), "%2"));
    CLI::Option* year = command.add_option("--year", options.year,
                                           Tr(TAVREL_TRANSLATE_NOOP("CardTool", "从日历中取这一年的日期。")));
    CLI::Option* off = command.add_option(
        "--off", options.offList,
        Tr(TAVREL_TRANSLATE_NOOP("CardTool", "放假日期的列表：1 到 6（SDATE01 ... SDATE06）。")));
    CLI::Option* work = command.add_option(
        "--work", options.workList,
        Tr(TAVREL_TRANSLATE_NOOP("CardTool", "调休上班日期的列表，不同于 --off；不给时不放入调休上班日。")));
    if (required) {
        // Calendar, year and off list become mandatory, while --work stays optional.
        for (CLI::Option* option : {calendar, year, off}) option->required();
        return;
    }
    // A calendar is checked for one year against one list at least: all of them, or none.
    for (CLI::Option* option : {year, off}) {
        calendar->needs(option);
        option->needs(calendar);
    }
    work->needs(calendar);
}

std::optional<ImportChoice> ListsAsked(const std::string& command, const CalendarOptions& options) {
    const auto known = [](int list) { return list >= 1 && list <= kLists; };
    const auto unknown = [&](const char* option, int list) {
        Complain(command, std::string(option) + " " + std::to_string(list) + ": " +
                              std::string(core::HolidayWord("refusal.no-such-list")));
        return std::optional<ImportChoice>();
    };
    if (!known(options.offList)) return unknown("--off", options.offList);
    if (options.workList && !known(*options.workList)) return unknown("--work", *options.workList);
    // An optional compared with an int is equal only when workList is set and holds the same
    // number.
    if (options.workList == options.offList) {
        Complain(command, std::string(core::HolidayWord("refusal.same-list")));
        return std::nullopt;
    }
    ImportChoice choice;
    // For example, --off 3 --work 5 gives offList 2 and workList 4.
    choice.offList = options.offList - 1;
    if (options.workList) choice.workList = *options.workList - 1;
    return choice;
}

std::optional<CalendarYear> YearAsked(const std::string& command, const CalendarOptions& options) {
    const auto calendar = CalendarOf(command, options);
    if (!calendar) return std::nullopt;
    CalendarYear year{DaysOfYear(*calendar, options.year), calendar->skippedEvents};
    // A calendar with no day in the asked year is refused, and the message lists the years it does
    // hold.
    if (year.days.days.empty()) {
        Complain(command,
                 HolidaySentence("year.none", {std::to_string(options.year), YearsText(YearsOf(*calendar))}));
        return std::nullopt;
    }
    return year;
}

}  // namespace cardtool
