/*
 * Reads an iCalendar text into holidays. ContentLines unfolds the text, and Reader walks the lines
 * once, keeping a stack of open components. It notes the date properties of a VEVENT directly
 * inside VCALENDAR and, at that VEVENT's END, expands it into days. Every problem is thrown as
 * IcsStop by Fail and caught in ReadIcs, so the first one ends the reading and the result has no
 * days.
 */
#include "core/holidays/IcsReader.h"

#include <optional>
#include <vector>

#include "core/holidays/CalendarText.h"
#include "core/holidays/CivilDate.h"
#include "core/holidays/ContentLines.h"

namespace core::holidays {

namespace {

// An error thrown inside the reader only, and caught where it answers.
struct IcsStop {
    CalendarError error;
};

[[noreturn]] void Fail(CalendarProblem problem, int line) { throw IcsStop{ErrorAt(problem, line)}; }

// What marks a make-up workday in a summary: 补班, 上班.
constexpr std::string_view kWorkMark = "班";

// The properties of one VEVENT that say when it is.
struct Event {
    int line = 0;  // its BEGIN
    std::optional<ContentLine> start, end, duration, summary;
    bool recurring = false;
};

// Either VALUE=DATE-TIME or any 'T' in the value, as in "20260215T090000", makes the property
// timed.
bool IsTimed(const ContentLine& property) {
    return property.Parameter("VALUE") == "DATE-TIME" || property.value.find('T') != std::string::npos;
}

CivilDate DateOf(const ContentLine& property) {
    // The value must be YYYYMMDD without dashes. Otherwise BadDate is thrown at the property's
    // line.
    const auto date = ParseDate(property.value, false);
    if (!date) Fail(CalendarProblem::BadDate, property.line);
    return *date;
}

// The days of "P<n>D" or "P<n>W" (a sign of '+' allowed).
int DurationDays(const ContentLine& property) {
    std::string_view text = property.value;
    if (text.starts_with('+')) text.remove_prefix(1);
    // A length of 3 to 6 allows 1 to 4 digits. For example, "P2W" gives 14 and "+P3D" gives 3.
    // Four digits cannot overflow, and a count over kMaxEventDays is refused by Finish.
    const bool shaped = text.size() >= 3 && text.size() <= 6 && text[0] == 'P' &&
                        (text.back() == 'D' || text.back() == 'W') &&
                        text.substr(1, text.size() - 2).find_first_not_of("0123456789") == std::string_view::npos;
    if (!shaped) Fail(CalendarProblem::BadDuration, property.line);
    int count = 0;
    for (const char digit : text.substr(1, text.size() - 2)) count = count * 10 + (digit - '0');
    return text.back() == 'W' ? 7 * count : count;
}

// m_open is the stack of components begun and not yet ended. Its bottom is the VCALENDAR.
class Reader {
public:
    HolidayFile Read(const std::vector<ContentLine>& lines) {
        for (const ContentLine& line : lines) Take(line);
        // A component still open is reported at the line of the innermost BEGIN.
        if (!m_open.empty()) Fail(CalendarProblem::Truncated, m_open.back().line);
        if (!m_sawCalendar) Fail(CalendarProblem::NotACalendar, 0);
        return std::move(m_file);
    }

private:
    struct Open {
        std::string name;
        int line = 0;
    };

    void Take(const ContentLine& line) {
        if (m_open.empty()) {
            if (line.name == "BEGIN" && UpperCase(line.value) == "VCALENDAR") {
                m_sawCalendar = true;
                m_open.push_back({"VCALENDAR", line.line});
            } else if (!m_sawCalendar) {
                // Before any calendar, every line other than BEGIN:VCALENDAR is refused with its
                // own line.
                Fail(CalendarProblem::NotACalendar, line.line);
            }
            return;  // whatever follows a calendar's end is not read
        }
        if (line.name == "BEGIN") return Begin(UpperCase(line.value), line.line);
        if (line.name == "END") return End(UpperCase(line.value), line.line);
        // Only properties directly in the VEVENT are noted, so those of a component nested in it,
        // such as an alarm, are ignored.
        if (m_event && m_open.size() == 2) Note(line);
    }

    void Begin(std::string name, int line) {
        // A component directly in the calendar either starts an event or is counted as skipped.
        // Deeper ones are not counted.
        if (m_open.size() == 1) {
            if (name == "VEVENT") m_event = Event{line, {}, {}, {}, {}, false};
            else ++m_file.skippedEvents;
        }
        m_open.push_back({std::move(name), line});
    }

    void End(const std::string& name, int line) {
        // For example, END:VCALENDAR while a VEVENT is open reports the VEVENT as truncated at its
        // BEGIN line. An END naming nothing open is UnexpectedEnd at its own line.
        if (m_open.back().name != name) {
            // An END of a component further out: the one inside it was never ended.
            for (const Open& open : m_open) {
                if (open.name == name) Fail(CalendarProblem::Truncated, m_open.back().line);
            }
            Fail(CalendarProblem::UnexpectedEnd, line);
        }
        m_open.pop_back();
        // Only the calendar is left open, so this END closed the pending VEVENT.
        if (m_open.size() == 1 && m_event) {
            Finish(*m_event);
            m_event.reset();
        }
    }

    void Note(const ContentLine& line) {
        Event& event = *m_event;
        // A property given twice keeps the last one.
        if (line.name == "DTSTART") event.start = line;
        else if (line.name == "DTEND") event.end = line;
        else if (line.name == "DURATION") event.duration = line;
        else if (line.name == "SUMMARY") event.summary = line;
        else if (line.name == "RRULE" || line.name == "RDATE") event.recurring = true;
    }

    void Finish(const Event& event) {
        // Recurring events, events with no DTSTART and timed events give no days.
        if (event.recurring || !event.start || IsTimed(*event.start)) {
            ++m_file.skippedEvents;
            return;
        }
        const CivilDate first = DateOf(*event.start);
        int days = 1;
        if (event.end) {
            // The end is exclusive: the event's last day is the one before it.
            if (IsTimed(*event.end)) Fail(CalendarProblem::BadDate, event.end->line);
            const CivilDate end = DateOf(*event.end);
            if (end <= first) Fail(CalendarProblem::EndNotAfterStart, event.end->line);
            days = 0;
            // For example, DTSTART 20261001 and DTEND 20261008 give 7 days, Oct 1 to 7. Counting
            // stops with SpanTooLong as soon as the count passes kMaxEventDays.
            for (CivilDate day = first; day < end; day = NextDay(day)) {
                if (++days > kMaxEventDays) Fail(CalendarProblem::SpanTooLong, event.end->line);
            }
        } else if (event.duration) {
            days = DurationDays(*event.duration);
            if (days == 0) Fail(CalendarProblem::EndNotAfterStart, event.duration->line);
            if (days > kMaxEventDays) Fail(CalendarProblem::SpanTooLong, event.duration->line);
        }
        const std::string name = event.summary ? UnescapeText(event.summary->value) : std::string();
        const DayKind kind = name.find(kWorkMark) != std::string::npos ? DayKind::Work : DayKind::Off;
        CivilDate day = first;
        for (int k = 0; k < days; ++k, day = NextDay(day)) {
            // The check comes before each push, so the file never holds more than
            // kMaxCalendarDays. The error is placed at the event's BEGIN.
            if (m_file.days.size() == kMaxCalendarDays) Fail(CalendarProblem::TooManyDays, event.line);
            m_file.days.push_back({day.year, day.month, day.day, name, kind});
        }
    }

    HolidayFile m_file;
    std::vector<Open> m_open;
    // Holds an event only between its BEGIN and its END.
    std::optional<Event> m_event;  // the VEVENT being read, directly inside the calendar
    bool m_sawCalendar = false;
};

}  // namespace

CalendarRead ReadIcs(std::string_view text) {
    // The text check sees the raw bytes, and the byte order mark is removed only before splitting.
    if (auto bad = CheckCalendarText(text)) return {{}, bad};
    try {
        return {Reader().Read(ContentLines(WithoutBom(text))), std::nullopt};
    } catch (const IcsStop& stop) {
        return {{}, stop.error};
    }
}

}  // namespace core::holidays
