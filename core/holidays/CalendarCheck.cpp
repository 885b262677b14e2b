/*
 * Compares a card's special-date lists with a year's holiday days. Each Off or Work day missing
 * from its list, and each listed date that is no such day, becomes a warning naming the list file
 * and date. The findings are then sorted and repeats removed.
 */
#include "core/holidays/CalendarCheck.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "core/text/FindingTexts.h"

namespace core::holidays {

namespace {

// The two codes of one kind of day: a day of the calendar missing from the list, a date of the
// list that is no such day.
struct Codes {
    DayKind kind;
    std::string_view missing;
    std::string_view extra;
};
// Off days are checked against the off list, and make-up workdays against the work list.
constexpr Codes kOffCodes{DayKind::Off, "holiday-not-listed", "listed-not-holiday"};
constexpr Codes kWorkCodes{DayKind::Work, "workday-not-listed", "listed-not-workday"};

Finding Found(int list, std::string_view code, SpecialDate date) {
    Finding f;
    f.code = code;
    f.severity = Severity::Warning;
    f.file = CardFileName(CardFileKind::SpecialDates, list);
    f.date = date;
    f.message = FindingSentence(code);
    return f;
}

void CheckList(const CardFile& file, std::span<const HolidayDay> days, const Codes& codes, std::vector<Finding>& out) {
    // Lists in any other state give nothing here, since the card check reports them.
    if (file.state != CardFileState::Read && file.state != CardFileState::Absent) return;
    std::vector<SpecialDate> calendar;
    for (const HolidayDay& day : days) {
        // Only month and day are kept, so the comparison ignores the year.
        if (day.kind == codes.kind) calendar.push_back({static_cast<std::uint8_t>(day.month), static_cast<std::uint8_t>(day.day)});
    }
    const auto in = [](std::span<const SpecialDate> dates, SpecialDate date) { return std::ranges::find(dates, date) != dates.end(); };
    for (const SpecialDate date : calendar) {
        if (!in(file.dates, date)) out.push_back(Found(file.id.program, codes.missing, date));
    }
    for (const SpecialDate date : file.dates) {
        if (!in(calendar, date)) out.push_back(Found(file.id.program, codes.extra, date));
    }
}

}  // namespace

std::vector<Finding> CheckAgainstCalendar(const Card& card, std::span<const HolidayDay> days, int offList,
                                          std::optional<int> workList) {
    std::vector<Finding> out;
    // A list number outside the card's range, such as -1, is skipped silently.
    const auto known = [](int n) { return n >= 0 && n < ProgramCount(CardFileKind::SpecialDates); };
    const auto list = [&](int n) -> const CardFile& { return card[CardFileId{CardFileKind::SpecialDates, n}]; };
    if (known(offList)) CheckList(list(offList), days, kOffCodes, out);
    if (workList && known(*workList)) CheckList(list(*workList), days, kWorkCodes, out);
    // Dereferencing date is fine because every finding here comes from Found, which always sets
    // one.
    const auto key = [](const Finding& f) { return std::tuple(f.file, f.date->month, f.date->day, f.code); };
    std::sort(out.begin(), out.end(), [&](const Finding& a, const Finding& b) { return key(a) < key(b); });
    // A date a list holds twice, or a day the calendar gives twice, is said once.
    const auto repeated =
        std::unique(out.begin(), out.end(), [&](const Finding& a, const Finding& b) { return key(a) == key(b); });
    out.erase(repeated, out.end());
    return out;
}

}  // namespace core::holidays
