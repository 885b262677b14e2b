#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/card/CardFiles.h"
#include "core/editing/ProgramDraft.h"
#include "core/schedule/MusicEntry.h"
#include "core/schedule/ScheduleFile.h"

namespace core {

// One period of a school's timetable: "第一节, 08:00, 08:45".
struct Period {
    std::string name;  // UTF-8, as written
    TimeOfDay start;
    TimeOfDay end;
    std::size_t line = 0;  // where it was written, from 1

    bool operator==(const Period&) const = default;
};

enum class TimetableProblem {
    TooFewFields,    // a row without name, start and end
    TooManyFields,   // more than three fields
    BadTime,         // a start or end that is not HH:MM (or HH:MM:SS) of a day
    EndBeforeStart,  // a period that ends before it starts
    NotUtf8,         // bytes that are not UTF-8 text
    NoPeriods,       // nothing but blank lines and a header
    TooLarge,        // a text over kLargestTimetable bytes (line 0)
    TooManyPeriods,  // more than kMaxPeriods periods (line 0)
};

// No school day has more; a text that large is not a timetable.
inline constexpr std::size_t kLargestTimetable = std::size_t{1} << 20;
inline constexpr std::size_t kMaxPeriods = 512;

struct TimetableError {
    std::size_t line = 0;  // from 1; 0 for the whole text
    TimetableProblem problem = TimetableProblem::TooFewFields;

    bool operator==(const TimetableError&) const = default;
};

// A timetable as read: its periods when there is no error, every bad row otherwise.
struct Timetable {
    std::vector<Period> periods;
    std::vector<TimetableError> errors;
};

// Reads rows of `name, HH:MM, HH:MM` (or HH:MM:SS, the hour in one or two digits), comma, tab
// or "，" separated, as typed or pasted from a spreadsheet: UTF-8 with or without a byte order
// mark, CRLF or LF, fields trimmed of spaces, blank lines skipped, a first row whose second and
// third fields are no times taken as a header. Every bad row is an error; a timetable with any
// error gives no periods. The periods keep the order they were written in.
Timetable ParseTimetable(std::string_view text);

// The bells rung for each period.
enum class BellKind {
    Preparatory,  // `minutesBefore` minutes before the period starts
    Start,        // when it starts
    End,          // when it ends
};

// What one kind of bell plays and where: each gives one music timer a period.
struct BellRule {
    BellKind kind = BellKind::Start;
    bool enabled = false;
    int minutesBefore = 0;                // Preparatory only
    std::uint32_t seconds = 20;           // how long the bell rings: the timer's end - start
    std::vector<std::u16string> music{};  // in play order
    MusicSource medium = MusicSource::Internal;
    std::uint32_t zones = kAllZones;
    std::uint32_t weekdays = kMondayToFriday;  // ignored for a special program
    std::uint32_t power = 0;

    bool operator==(const BellRule&) const = default;
};

struct BellRules {
    BellRule preparatory{BellKind::Preparatory};
    BellRule start{BellKind::Start};
    BellRule end{BellKind::End};

    bool operator==(const BellRules&) const = default;
};

// The rows of a timetable's bells, in time order: for each period, its enabled bells. Refused
// when a bell would start before 00:00:00 or end after 23:59:59 (`rows` then names the periods,
// from 0), or a rule's values are ones the pages could not enter.
struct Generated {
    std::vector<TimerData> rows;
    std::optional<DraftRefusal> refusal;
};
Generated GenerateBells(std::span<const Period> periods, const BellRules& rules, CardFileKind kind);

}  // namespace core
