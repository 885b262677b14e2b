// Reading a holiday calendar as large as the reader takes (4 MiB), as iCalendar and as a dataset,
// and taking one year's days out of it: a year's calendar is a few kilobytes, so this bounds what
// choosing a file in the import costs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/holidays/DatasetReader.h"
#include "core/holidays/IcsReader.h"

namespace {

using namespace core::holidays;

// Events of one day each, folded and escaped as calendars write them, up to the size limit.
std::string LargestIcs() {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tavrel bench//ZH\r\n";
    const std::string end = "END:VCALENDAR\r\n";
    char event[512];
    for (int n = 0;; ++n) {
        const int year = 2000 + n % 100, month = 1 + n / 100 % 12, day = 1 + n / 1200 % 28;
        const int length = std::snprintf(event, sizeof event,
                                         "BEGIN:VEVENT\r\nUID:%d@tavrel.bench\r\nDTSTART;VALUE=DATE:%04d%02d%02d\r\n"
                                         "DURATION:P1D\r\nSUMMARY:%s\\, 第%d天\r\n \\n说明\r\nEND:VEVENT\r\n",
                                         n, year, month, day, n % 7 == 0 ? "春节补班" : "春节", n);
        if (text.size() + static_cast<std::size_t>(length) + end.size() > kMaxCalendarBytes) break;
        text.append(event, static_cast<std::size_t>(length));
    }
    return text + end;
}

std::string LargestDataset() {
    std::string text = "{\"year\": 2026, \"days\": [\n";
    char entry[128];
    for (int n = 0; n < 60000; ++n) {
        const int year = 2000 + n % 100, month = 1 + n / 100 % 12, day = 1 + n / 1200 % 28;
        const int length = std::snprintf(entry, sizeof entry, "%s{\"name\": \"春节\", \"date\": \"%04d-%02d-%02d\", \"isOffDay\": %s}\n",
                                         n == 0 ? "" : ",", year, month, day, n % 7 == 0 ? "false" : "true");
        if (text.size() + static_cast<std::size_t>(length) + 3 > kMaxCalendarBytes) break;
        text.append(entry, static_cast<std::size_t>(length));
    }
    return text + "]}\n";
}

template <CalendarRead (*Read)(std::string_view)>
void BM_Read(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        const CalendarRead read = Read(text);
        if (read.error) state.SkipWithError("the calendar does not read");
        const YearDays year = DaysOfYear(read.holidays, 2026);
        benchmark::DoNotOptimize(year.days.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["calendar_MB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
}

void BM_ReadIcs(benchmark::State& state) {
    static const std::string text = LargestIcs();
    BM_Read<ReadIcs>(state, text);
}

void BM_ReadDataset(benchmark::State& state) {
    static const std::string text = LargestDataset();
    BM_Read<ReadDataset>(state, text);
}

BENCHMARK(BM_ReadIcs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDataset)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
