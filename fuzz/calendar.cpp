// Reads arbitrary text as a holiday calendar, both as iCalendar and as a dataset, then imports a
// year of what it gave into an empty card's lists.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/card/Card.h"
#include "core/holidays/CivilDate.h"
#include "core/holidays/DatasetReader.h"
#include "core/holidays/HolidayFileReader.h"
#include "core/holidays/IcsReader.h"
#include "core/holidays/ImportPlan.h"
#include "fuzz/Check.h"

namespace {

using namespace core::holidays;

void CheckRead(const CalendarRead& read) {
    if (read.error) {
        FUZZ_CHECK(read.holidays.days.empty());
        return;
    }
    FUZZ_CHECK(read.holidays.days.size() <= kMaxCalendarDays);
    for (const HolidayDay& day : read.holidays.days) {
        FUZZ_CHECK(day.month >= 1 && day.month <= 12);
        FUZZ_CHECK(day.day >= 1 && day.day <= DaysInMonth(day.year, day.month));
    }
    if (read.holidays.days.empty()) return;
    // A year's days are each day and kind once, and the import puts each into its list once.
    const YearDays year = DaysOfYear(read.holidays, read.holidays.days.front().year);
    FUZZ_CHECK(year.days.size() + year.leftOut <= read.holidays.days.size());
    core::Card card;
    for (std::size_t k = 0; k < core::kCardFileCount; ++k) card.files[k].id = core::AllCardFiles()[k];
    const ImportPlan plan = PlanImport(card, year.days, {0, 1, ImportMode::Replace});
    FUZZ_CHECK(!plan.refusal && plan.lists.size() == 2);
    std::size_t planned = 0;
    for (const ListPlan& list : plan.lists) {
        FUZZ_CHECK(list.added.size() == list.dates.size() && list.after.size() == 2 * list.dates.size());
        planned += list.dates.size();
    }
    FUZZ_CHECK(planned == year.days.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckRead(ReadIcs(text));
    CheckRead(ReadDataset(text));
    CheckRead(ReadHolidayText(text));
    return 0;
}
