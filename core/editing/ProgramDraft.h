#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/card/CardFiles.h"
#include "core/schedule/MusicEntry.h"
#include "core/schedule/ScheduleFile.h"
#include "core/schedule/TimerRecord.h"

namespace core {

// A time of day as the time lists of the pages give it: hour 0-23, minute and second 0-59.
struct TimeOfDay {
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;

    auto operator<=>(const TimeOfDay&) const = default;
};

// Seconds since midnight, and back (0 to 86399).
constexpr int SecondsOf(TimeOfDay time) { return (time.hour * 60 + time.minute) * 60 + time.second; }
constexpr TimeOfDay TimeOfSeconds(long seconds) {
    return {static_cast<std::uint8_t>(seconds / 3600), static_cast<std::uint8_t>(seconds / 60 % 60),
            static_cast<std::uint8_t>(seconds % 60)};
}

TimeOfDay StartOf(const TimerRecord& record);
TimeOfDay EndOf(const TimerRecord& record);

// The fields a bulk setting changes on every chosen row; those left empty stay as they are.
struct RowSettings {
    std::optional<std::uint16_t> mode;  // kMusicTimer, kRadioTimer, kPowerTimer
    std::optional<TimeOfDay> start;
    std::optional<TimeOfDay> end;
    std::optional<std::uint32_t> weekdays;  // bit 0 Sunday ... bit 6 Saturday
    std::optional<std::uint32_t> power;     // kPower1 ... kHoldPower
    std::optional<std::uint32_t> zones;     // zone n is bit n-1
    std::optional<int> channel;             // 0 "87.5MHz" ... 205 "108.0MHz"
    std::optional<MusicSource> medium;
    std::optional<std::uint16_t> playMode;  // 0 "顺序播放", 1 "随机播放"
    std::optional<std::uint16_t> loopMode;  // 0 "全部一起", 1 "全部循环"
    std::optional<std::vector<std::u16string>> music;

    bool operator==(const RowSettings&) const = default;
};

// Why a draft refused an operation or a save. The sentences are in core/text/DraftTexts.h.
enum class DraftProblem {
    NoRowsChosen,        // an operation on rows with none chosen
    RowOutOfRange,       // a chosen row or a place past the end of the draft
    TooManyRows,         // more than 512 rows: a program file holds no more (refused at save)
    BadMode,             // a mode other than music, radio or power
    BadTime,             // an hour above 23, a minute or second above 59
    BadWeekdays,         // bits beyond Sunday to Saturday
    WeekdaysOnSpecial,   // a special program has no weekdays
    BadPower,            // bits other than 电源1-3, 外扩电源 and 保持电源
    BadZones,            // bits beyond zone 16
    BadChannel,          // a channel outside 87.5MHz to 108.0MHz
    ChannelNotRadio,     // a channel for a row that is not a radio timer
    MusicNotMusicTimer,  // music, medium, play or loop mode for a row that is not a music timer
    TooManyMusicFiles,   // more than 65535 music files
    MusicNameTooLong,    // a music file name longer than 260 characters
    ShiftPastDayEnd,     // a shift pushes a start or end past 23:59:59
    ShiftBeforeDayStart, // a shift pushes a start or end before 00:00:00
    FileChanged,         // the program file no longer holds what the draft was read from
};

// A refusal: what is wrong and, when it is about rows, which (from 0, ascending).
struct DraftRefusal {
    DraftProblem problem = DraftProblem::NoRowsChosen;
    std::vector<std::size_t> rows;

    bool operator==(const DraftRefusal&) const = default;
};

// The answer of an editing operation: none when it was done (one step to undo), the refusal
// otherwise, with the draft left exactly as it was.
using DraftAnswer = std::optional<DraftRefusal>;

// A new row as the pages start a new timer: music, 00:00:00 to 00:00:00, Monday to Friday on a
// general program (none on a special one), all sixteen zones, no power output, no music file.
TimerData NewRow(CardFileKind kind);

// One program's timers in memory, edited as a table: every operation is one step that can be
// undone and redone, and refuses, changing nothing, what the pages could not enter.
// Rows are counted from 0; a set of chosen rows may come in any order and with repeats.
class ProgramDraft {
public:
    // The draft of program `program` (from 0) of `kind` (GeneralSchedule or SpecialSchedule)
    // holding `rows`, as read from its file, with nothing to undo and nothing unsaved.
    ProgramDraft(CardFileKind kind, int program, std::vector<TimerData> rows = {});

    CardFileKind kind() const { return m_kind; }
    int program() const { return m_program; }
    const std::vector<TimerData>& rows() const { return m_rows; }
    std::size_t size() const { return m_rows.size(); }

    // Sets the given fields on every chosen row, with the pages' rules of a mode: a row made a
    // radio timer loses its music and gets channel 87.5MHz unless one is given; a row made a
    // power timer loses its music and keeps its frequency; a row made a music timer gets
    // frequency 0. Fields a row's (new) mode has no control for are refused for it.
    DraftAnswer Set(std::span<const std::size_t> rows, const RowSettings& settings);
    // Puts `rows` before row `at` (at == size() adds them at the end): new rows, pasted ones,
    // rows copied from another draft or generated from a timetable. Rows that do not fit this
    // kind of program are refused (weekdays on a special program: see CopyableRows).
    DraftAnswer Insert(std::size_t at, std::vector<TimerData> rows);
    // A copy of each chosen row right after the last chosen one, in their order.
    DraftAnswer Duplicate(std::span<const std::size_t> rows);
    DraftAnswer Delete(std::span<const std::size_t> rows);
    // Orders the rows by start time; rows with the same start keep their order.
    DraftAnswer SortByStart();
    // Moves start and end of every chosen row by `minutes` (negative: earlier). Refused for all
    // of them, naming each row that would leave the day, when any would.
    DraftAnswer Shift(std::span<const std::size_t> rows, int minutes);
    // Puts `rows` in place of every row (a timetable's rows replacing the program).
    DraftAnswer ReplaceAll(std::vector<TimerData> rows);

    bool CanUndo() const;
    bool CanRedo() const;
    // Each undoes (redoes) one step exactly: the rows are again what they were before (after) it.
    void Undo();
    void Redo();

    // Whether the rows differ from what the program file held when read or last saved.
    bool Unsaved() const;

    // What the program file held when the draft was read or last saved: none when it had no file.
    // Save writes only while the file still holds exactly this.
    struct Basis {
        std::uint64_t length = 0;
        std::uint64_t checksum = 0;  // ContentChecksum of its bytes

        bool operator==(const Basis&) const = default;
    };
    const std::optional<Basis>& basis() const { return m_basis; }
    // After a save: the file now holds the rows, so they are what is saved.
    void MarkSaved(std::optional<Basis> basis);
    void SetBasis(std::optional<Basis> basis) { m_basis = std::move(basis); }

private:
    // What one step changed, and only that, so that a long session of steps on a program with
    // long music lists stays small: rows changed in place keep their music list in the step only
    // when it changed; rows removed and added are kept with their places.
    struct Music {
        std::vector<std::u16string> names;
        MusicSource source = MusicSource::Internal;
    };
    struct RowChange {
        std::size_t row = 0;
        TimerRecord before;
        TimerRecord after;
        std::optional<std::pair<Music, Music>> music;  // before and after, when it changed
    };
    struct PlacedRow {
        std::size_t at = 0;
        TimerData row;
    };
    struct Step {
        std::vector<RowChange> changed;  // rows changed in place, the number of rows staying
        std::vector<PlacedRow> removed;  // at their places before the step, ascending
        std::vector<PlacedRow> added;    // at their places after it, ascending

        bool ChangesSomething() const { return !changed.empty() || !removed.empty() || !added.empty(); }
    };
    // Does `step` as a new step: the steps that could be redone are dropped.
    void Do(Step step);
    // Puts the rows of `step` in place: forward as after it, back as before it.
    void Put(const Step& step, bool forward);
    // The change of `row` to `after`, as a step keeps it.
    RowChange ChangeOf(std::size_t row, TimerData after) const;
    // The step that turns the rows into `rows`: those between their common start and end.
    Step WindowStep(std::vector<TimerData> rows) const;

    CardFileKind m_kind;
    int m_program = 0;
    std::vector<TimerData> m_rows;
    std::vector<Step> m_steps;
    std::size_t m_done = 0;                 // steps done; those after it can be redone
    std::optional<std::size_t> m_savedAt = 0;  // m_done when the rows were saved; none: lost by undo past it
    std::optional<Basis> m_basis;
};

// Rows of one draft made fit for a program of `kind`: a special program's rows lose their
// weekdays; a general program takes a special program's rows with none (the check says so).
std::vector<TimerData> CopyableRows(std::span<const TimerData> rows, CardFileKind kind);

}  // namespace core
