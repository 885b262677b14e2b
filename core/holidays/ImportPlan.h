#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/card/Card.h"
#include "core/dates/SpecialDateFile.h"
#include "core/holidays/Holidays.h"

namespace core::holidays {

enum class ImportMode {
    Replace,  // the lists hold the year's days and nothing else: last year's moved days go
    Add,      // the year's days missing from the lists are added; nothing is taken away
};

// Which lists take the days, numbered 0 to 5 as the special programs (SDATE01 to SDATE06).
struct ImportChoice {
    int offList = 0;
    std::optional<int> workList;  // none: make-up workdays are not imported
    ImportMode mode = ImportMode::Replace;
    // The days off ring nothing: the off list's special program is made a program file without
    // timers when it has no file. A program with timers is not emptied: it stops the import.
    bool silentDaysOff = false;
};

// The special program file an import makes so that its list's days ring nothing.
struct SilentProgram {
    int program = 0;                  // numbered as the lists
    std::vector<std::uint8_t> bytes;  // a program file without timers
};

// What the import does to one list. A list it changes is in calendar order afterwards, so that
// the date page reads it as a calendar; a list it leaves alone keeps its order.
struct ListPlan {
    int list = 0;
    DayKind takes = DayKind::Off;
    std::vector<SpecialDate> added;    // in the order they are added
    std::vector<SpecialDate> removed;  // in the list's order
    std::vector<SpecialDate> kept;     // in the list's order
    std::vector<SpecialDate> dates;    // the whole list afterwards
    bool existed = false;              // the file was there when the card was read
    std::vector<std::uint8_t> before;  // its bytes then
    std::vector<std::uint8_t> after;   // its bytes afterwards

    // Whether the import writes this list: its bytes change, or it is made with dates in it.
    bool Changed() const { return existed ? before != after : !dates.empty(); }
};

enum class ConflictKind {
    InTwoLists,          // a day that would then be in two lists
    ListWithoutProgram,  // a list with dates whose special program file is missing
    TooManyDays,         // a list of more than 365 days: not written
    ProgramRings,        // the days off are to be silent, but the list's special program has
                         // timers (count) or cannot be read: not written
};

struct Conflict {
    ConflictKind kind = ConflictKind::InTwoLists;
    int list = 0;                     // the list of the import it concerns
    std::optional<int> otherList;     // InTwoLists: the other list
    std::optional<SpecialDate> date;  // InTwoLists: the day
    std::size_t count = 0;            // TooManyDays: how many days the list would hold

    bool operator==(const Conflict&) const = default;
};

// Why no import can be planned.
enum class PlanRefusal {
    NoSuchList,      // a list number outside 0 to 5
    SameList,        // the days off and the make-up workdays into one list
    ListUnreadable,  // a list to change is damaged or could not be read: what it holds is not known
};

// The import, worked out before anything is written: the preview shows it, WriteImport writes it.
struct ImportPlan {
    std::optional<PlanRefusal> refusal;
    int refusedList = -1;          // ListUnreadable: which
    std::vector<ListPlan> lists;   // the off list, then the work list when chosen
    std::vector<Conflict> conflicts;
    std::optional<SilentProgram> silentProgram;  // made last, when the days off are to be silent

    // No refusal, no list too long to be written and no days off that would ring.
    bool CanWrite() const;
    // Whether any list would be written.
    bool Changes() const;
};

// The import of `days` (those of one year; the kinds as the person left them in the preview)
// into the date lists of `card` (as ReadCard read it).
ImportPlan PlanImport(const Card& card, std::span<const HolidayDay> days, const ImportChoice& choice);

// The list that already holds most of the days of `kind` among `days` (the first of equals),
// never `other` (the list chosen for the other kind); none when no list holds any.
std::optional<int> ListHolding(const Card& card, std::span<const HolidayDay> days, DayKind kind,
                               std::optional<int> other = std::nullopt);
// The list the days off are best put in: the list holding most of them; else an empty list whose
// special program is missing or has no timers, the first such; else none, and the person picks.
// A list holding other days only is never proposed.
std::optional<int> ProposedList(const Card& card, std::span<const HolidayDay> days, DayKind kind,
                                std::optional<int> other = std::nullopt);

// The days a plan would take away from lists (Replace: days not in the calendar's year), each
// with its list; none when it takes nothing.
struct RemovedDays {
    int list = 0;
    std::vector<SpecialDate> dates;
};
std::vector<RemovedDays> DaysRemoved(const ImportPlan& plan);

}  // namespace core::holidays
