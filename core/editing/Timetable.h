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

// The bells rung for each period.
enum class BellKind {
    Preparatory,  // `minutesBefore` minutes before the period starts
    Start,        // when it starts
    End,          // when it ends
};

// A set of bell kinds, one bit each.
using BellSet = unsigned;
constexpr BellSet BellBit(BellKind kind) { return 1u << static_cast<unsigned>(kind); }
inline constexpr BellSet kEveryBell = 0x7;

// One period of a school's timetable: "第一节, 08:00, 08:45", or with the bells it rings of those
// the rules enable, "课间操, 09:40, 10:05, 上课铃 下课铃".
struct Period {
    std::string name;  // UTF-8, as written
    TimeOfDay start;
    TimeOfDay end;
    std::size_t line = 0;  // where it was written, from 1
    BellSet bells = kEveryBell;

    bool operator==(const Period&) const = default;
};

enum class TimetableProblem {
    TooFewFields,    // a row without name, start and end
    TooManyFields,   // more than four fields
    BadBells,        // a fourth field that names no bells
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

// Reads rows of `name, HH:MM, HH:MM` (or HH:MM:SS, the hour in one or two digits, or the same
// without colons), with an optional fourth field naming the period's bells ("预备铃", "上课铃",
// "下课铃" or "preparatory", "start", "end", separated by spaces, "、" or "/"; "无" or "none" for
// none), comma, tab or "，" separated, as typed or pasted from a spreadsheet: UTF-8 with or without a byte order
// mark, CRLF or LF, fields trimmed of spaces, blank lines skipped, a first row whose second and
// third fields are no times taken as a header. Every bad row is an error; a timetable with any
// error gives no periods. The periods keep the order they were written in.
Timetable ParseTimetable(std::string_view text);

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
    std::uint16_t playMode = 0;  // 0 in order, 1 shuffle
    std::uint16_t loopMode = 0;  // 0 all once, 1 loop all

    bool operator==(const BellRule&) const = default;
};

struct BellRules {
    BellRule preparatory{BellKind::Preparatory};
    BellRule start{BellKind::Start};
    BellRule end{BellKind::End};

    bool operator==(const BellRules&) const = default;
};

// A bell of a period that does not ring, and why.
struct DroppedBell {
    std::size_t period = 0;  // from 0
    BellKind kind = BellKind::Start;
    TimeOfDay at;
    std::size_t by = 0;              // the period whose bell rings instead, or inside which it falls
    std::optional<BellKind> byBell;  // the bell that rings instead; none: it falls inside period `by`

    bool operator==(const DroppedBell&) const = default;
};

// The rows of a timetable's bells, in time order: for each period, the bells both it and the
// rules have, except those that would clash. A bell does not ring
// - when it would ring at once with a bell of higher rank (start bells first, then end bells,
//   then preparatory bells; of two of one kind, the earlier period's) on a day both ring on,
//   starting the same second or sharing a zone: where one period ends as the next starts, the
//   start bell rings and the end bell gives way;
// - when it is a preparatory bell that falls inside another period (from its start, up to but not
//   at its end), where it would ring in the middle of a lesson.
// Refused when a bell would start before 00:00:00 or end after 23:59:59 (`rows` then names the
// periods, from 0), or a rule's values are ones the pages could not enter.
struct Generated {
    std::vector<TimerData> rows;
    std::optional<DraftRefusal> refusal;
    std::vector<DroppedBell> dropped;  // in time order
};
Generated GenerateBells(std::span<const Period> periods, const BellRules& rules, CardFileKind kind);

}  // namespace core
