/*
 * Holds one program's rows as an editable table with linear undo and redo. Each public operation
 * first validates everything and returns a refusal without touching m_rows. Only then does it
 * build a Step and hand it to Do, which applies it through Put, drops any redo tail and appends
 * it. Undo and Redo replay the same Step through Put in either direction. m_savedAt marks the step
 * count at the last save, so Unsaved can tell whether the steps since then change anything.
 */
#include "core/editing/ProgramDraft.h"

#include <algorithm>
#include <utility>

#include "core/editing/ProblemRows.h"
#include "core/editing/RowValues.h"

namespace core {

namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kSecondsPerDay = kMinutesPerDay * 60;

bool IsTime(const TimeOfDay& time) { return time.hour <= 23 && time.minute <= 59 && time.second <= 59; }

// Channels are 10 frequency units apart from kLowestFrequency. Channel 0 gives kLowestFrequency,
// and channel 205 gives kLowestFrequency + 2050.
std::uint16_t FrequencyOf(int channel) { return static_cast<std::uint16_t>(kLowestFrequency + 10 * channel); }

DraftRefusal RefusalOf(DraftProblem problem, std::vector<std::size_t> rows = {}) {
    return {problem, std::move(rows)};
}

// The chosen rows ascending and once each, or why they cannot be taken.
DraftAnswer TakeChosen(std::span<const std::size_t> chosen, std::size_t size,
                       std::vector<std::size_t>& rows) {
    // Sorting and removing duplicates lets callers pass rows in any order and with repeats. For
    // example, {5, 2, 2} with size 4 becomes {2, 5}. The last index is 5, so the refusal names
    // only {5}, found by lower_bound.
    rows.assign(chosen.begin(), chosen.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty()) return RefusalOf(DraftProblem::NoRowsChosen);
    if (rows.back() >= size) {
        std::vector<std::size_t> outside(std::lower_bound(rows.begin(), rows.end(), size), rows.end());
        return RefusalOf(DraftProblem::RowOutOfRange, std::move(outside));
    }
    return std::nullopt;
}

// The first value among `settings` that no page can enter for a program of `kind`.
std::optional<DraftProblem> SettingsProblem(const RowSettings& s, CardFileKind kind) {
    // The checks run in a fixed order and the first failing one decides the refusal. A zero
    // weekday mask passes on any kind of program; only set bits on a non-general program are
    // refused.
    if (s.mode && *s.mode > kPowerTimer) return DraftProblem::BadMode;
    if ((s.playMode && *s.playMode > 1) || (s.loopMode && *s.loopMode > 1)) return DraftProblem::BadMode;
    if ((s.start && !IsTime(*s.start)) || (s.end && !IsTime(*s.end))) return DraftProblem::BadTime;
    if (s.weekdays && (*s.weekdays & ~kWeekdayBits) != 0) return DraftProblem::BadWeekdays;
    if (s.weekdays && *s.weekdays != 0 && kind != CardFileKind::GeneralSchedule) {
        return DraftProblem::WeekdaysOnSpecial;
    }
    if (s.power && (*s.power & ~kPowerBits) != 0) return DraftProblem::BadPower;
    if (s.zones && (*s.zones & ~kAllZones) != 0) return DraftProblem::BadZones;
    if (s.channel && (*s.channel < 0 || *s.channel >= kChannelCount)) return DraftProblem::BadChannel;
    if (s.music) {
        if (s.music->size() > kMaxMusicFiles) return DraftProblem::TooManyMusicFiles;
        for (const auto& name : *s.music) {
            if (name.size() > kMusicNameMaxUnits) return DraftProblem::MusicNameTooLong;
        }
    }
    return std::nullopt;
}

// What `settings` give a row of mode `mode` that its mode has no control for.
std::optional<DraftProblem> ModeProblem(const RowSettings& s, std::uint16_t mode) {
    // The caller passes the mode the row will have after the setting, so one Set may switch a row
    // to music and give it music files together.
    if (s.channel && mode != kRadioTimer) return DraftProblem::ChannelNotRadio;
    if ((s.music || s.medium || s.playMode || s.loopMode) && mode != kMusicTimer) {
        return DraftProblem::MusicNotMusicTimer;
    }
    return std::nullopt;
}

// A row made another mode, as the page makes it.
void ChangeMode(TimerData& row, std::uint16_t mode) {
    // The order matters: music names are cleared before musicCount is resynchronised from them. A
    // power timer keeps a frequency that is a valid channel and otherwise gets
    // kNoChannelFrequency; coming from music, that is the 0 a music timer holds.
    if (mode == row.record.mode) return;
    TimerRecord& r = row.record;
    if (mode != kMusicTimer) row.musicNames.clear();
    if (mode == kMusicTimer) r.frequency = 0;
    if (mode == kRadioTimer) r.frequency = kLowestFrequency;
    if (mode == kPowerTimer && !IsChannelFrequency(r.frequency)) r.frequency = kNoChannelFrequency;
    r.musicCount = static_cast<std::uint16_t>(row.musicNames.size());
    r.mode = mode;
}

void SetTime(std::uint8_t& hour, std::uint8_t& minute, std::uint8_t& second, const TimeOfDay& time) {
    hour = time.hour;
    minute = time.minute;
    second = time.second;
}

TimerData Settled(TimerData row, const RowSettings& s) {
    TimerRecord& r = row.record;
    // The mode is applied first so that an explicit channel or music list in the same settings
    // overrides the defaults ChangeMode sets. For example, mode radio with channel 5 ends at
    // kLowestFrequency + 50.
    if (s.mode) ChangeMode(row, *s.mode);
    if (s.start) SetTime(r.startHour, r.startMinute, r.startSecond, *s.start);
    if (s.end) SetTime(r.endHour, r.endMinute, r.endSecond, *s.end);
    if (s.weekdays) r.weekdays = *s.weekdays;
    if (s.power) r.power = *s.power;
    if (s.zones) r.zones = *s.zones;
    if (s.channel) r.frequency = FrequencyOf(*s.channel);
    if (s.medium) row.source = *s.medium;
    if (s.playMode) r.playMode = *s.playMode;
    if (s.loopMode) r.loopMode = *s.loopMode;
    if (s.music) {
        row.musicNames = *s.music;
        r.musicCount = static_cast<std::uint16_t>(row.musicNames.size());
    }
    return row;
}

// The first thing about a whole row that the pages could not have entered in a program of `kind`,
// or that would not be written as it is: a music count other than its number of names.
std::optional<DraftProblem> RowProblem(const TimerData& row, CardFileKind kind) {
    // A musicCount that disagrees with the name list is reported as too many files on a music
    // timer and as misplaced music on any other mode.
    if (const auto problem = RowValueProblem(row, kind)) return problem;
    if (row.record.musicCount != row.musicNames.size()) {
        return row.record.mode == kMusicTimer ? DraftProblem::TooManyMusicFiles : DraftProblem::MusicNotMusicTimer;
    }
    return std::nullopt;
}

// The rows among `rows`, numbered from `first`, that the pages could not have entered: those
// with the problem of the first such row.
DraftAnswer RowsProblem(const std::vector<TimerData>& rows, CardFileKind kind, std::size_t first) {
    ProblemRows problems;
    // Rows are numbered from `first`, so the refusal names their places in the draft. An Insert at
    // 7 whose second row is bad names row 8.
    for (std::size_t k = 0; k < rows.size(); ++k) problems.Add(first + k, RowProblem(rows[k], kind));
    return std::move(problems).Refusal();
}

}  // namespace

ProgramDraft::ProgramDraft(CardFileKind kind, int program, std::vector<TimerData> rows)
    : m_kind(kind), m_program(program), m_rows(std::move(rows)) {}

DraftAnswer ProgramDraft::Set(std::span<const std::size_t> chosen, const RowSettings& settings) {
    std::vector<std::size_t> rows;
    // Validation happens in three passes (rows, settings, then per-row mode) before any row is
    // touched, so a refusal leaves the draft as it was.
    if (auto refused = TakeChosen(chosen, m_rows.size(), rows)) return refused;
    if (const auto problem = SettingsProblem(settings, m_kind)) return RefusalOf(*problem, rows);

    ProblemRows problems;
    for (std::size_t row : rows) {
        problems.Add(row, ModeProblem(settings, settings.mode.value_or(m_rows[row].record.mode)));
    }
    if (auto refused = std::move(problems).Refusal()) return refused;

    Step step;
    // Rows the settings leave unchanged are not recorded. A Set that changes nothing still becomes
    // an empty step, which Unsaved ignores.
    for (std::size_t row : rows) {
        TimerData after = Settled(m_rows[row], settings);
        if (after != m_rows[row]) step.changed.push_back(ChangeOf(row, std::move(after)));
    }
    Do(std::move(step));
    return std::nullopt;
}

DraftAnswer ProgramDraft::Insert(std::size_t at, std::vector<TimerData> rows) {
    // A place equal to size() is allowed and appends; only places beyond it are refused.
    if (at > m_rows.size()) return RefusalOf(DraftProblem::RowOutOfRange, {at});
    if (rows.empty()) return RefusalOf(DraftProblem::NoRowsChosen);
    if (auto refused = RowsProblem(rows, m_kind, at)) return refused;
    Step step;
    for (std::size_t k = 0; k < rows.size(); ++k) step.added.push_back({at + k, std::move(rows[k])});
    Do(std::move(step));
    return std::nullopt;
}

DraftAnswer ProgramDraft::Duplicate(std::span<const std::size_t> chosen) {
    std::vector<std::size_t> rows;
    if (auto refused = TakeChosen(chosen, m_rows.size(), rows)) return refused;
    Step step;
    // The copies go after the last chosen row, so no earlier position moves. In five rows,
    // choosing {1, 3} puts the copy of row 1 at 4 and that of row 3 at 5.
    for (std::size_t k = 0; k < rows.size(); ++k)
        step.added.push_back({rows.back() + 1 + k, m_rows[rows[k]]});
    Do(std::move(step));
    return std::nullopt;
}

DraftAnswer ProgramDraft::Delete(std::span<const std::size_t> chosen) {
    std::vector<std::size_t> rows;
    if (auto refused = TakeChosen(chosen, m_rows.size(), rows)) return refused;
    Step step;
    // Places are before-step indices, ascending; Put erases them from the back so they stay valid.
    for (std::size_t row : rows) step.removed.push_back({row, m_rows[row]});
    Do(std::move(step));
    return std::nullopt;
}

DraftAnswer ProgramDraft::SortByStart() {
    std::vector<TimerData> sorted = m_rows;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TimerData& a, const TimerData& b) {
        return StartOf(a.record) < StartOf(b.record);
    });
    // Rows already sorted give a step with nothing in it, which still counts as a step for undo.
    Do(WindowStep(std::move(sorted)));
    return std::nullopt;
}

DraftAnswer ProgramDraft::Shift(std::span<const std::size_t> chosen, int minutes) {
    std::vector<std::size_t> rows;
    if (auto refused = TakeChosen(chosen, m_rows.size(), rows)) return refused;
    // Any shift of a day or more leaves the day for every row: larger ones are taken as a day.
    const int seconds = std::clamp(minutes, -kMinutesPerDay, kMinutesPerDay) * 60;
    std::vector<std::size_t> late;
    std::vector<std::size_t> early;
    // Both start and end are checked, with no wrap across midnight. A row from 23:55 to 23:58
    // shifted by +5 minutes ends at 24:03, so it goes into `late`.
    for (std::size_t row : rows) {
        const TimerRecord& r = m_rows[row].record;
        const int start = SecondsOf(StartOf(r)) + seconds;
        const int end = SecondsOf(EndOf(r)) + seconds;
        if (std::max(start, end) >= kSecondsPerDay) {
            late.push_back(row);
        } else if (std::min(start, end) < 0) {
            early.push_back(row);
        }
    }
    // Late rows are reported ahead of early ones; early rows are named only when no row would pass
    // the end of the day.
    if (!late.empty()) return RefusalOf(DraftProblem::ShiftPastDayEnd, std::move(late));
    if (!early.empty()) return RefusalOf(DraftProblem::ShiftBeforeDayStart, std::move(early));

    Step step;
    for (std::size_t row : rows) {
        // Only the record changes, so the step keeps no music list for a shifted row.
        RowChange change{row, m_rows[row].record, m_rows[row].record, std::nullopt};
        TimerRecord& r = change.after;
        SetTime(r.startHour, r.startMinute, r.startSecond, TimeOfSeconds(SecondsOf(StartOf(r)) + seconds));
        SetTime(r.endHour, r.endMinute, r.endSecond, TimeOfSeconds(SecondsOf(EndOf(r)) + seconds));
        if (change.after != change.before) step.changed.push_back(std::move(change));
    }
    Do(std::move(step));
    return std::nullopt;
}

DraftAnswer ProgramDraft::ReplaceAll(std::vector<TimerData> rows) {
    if (auto refused = RowsProblem(rows, m_kind, 0)) return refused;
    Do(WindowStep(std::move(rows)));
    return std::nullopt;
}

bool ProgramDraft::CanUndo() const { return m_done > 0; }
bool ProgramDraft::CanRedo() const { return m_done < m_steps.size(); }

void ProgramDraft::Undo() {
    if (!CanUndo()) return;
    --m_done;
    // m_done counts steps applied, so the step to undo is at m_done - 1 and the one to redo is at
    // m_done.
    Put(m_steps[m_done], false);
}

void ProgramDraft::Redo() {
    if (!CanRedo()) return;
    Put(m_steps[m_done], true);
    ++m_done;
}

bool ProgramDraft::Unsaved() const {
    // With no saved position, the saved rows cannot be reached again and the draft always counts
    // as unsaved.
    if (!m_savedAt) return true;
    // Steps that changed nothing (a sort of sorted rows) lie between the saved rows and these.
    const auto [from, to] = std::minmax(*m_savedAt, m_done);
    return std::any_of(m_steps.begin() + static_cast<std::ptrdiff_t>(from),
                       m_steps.begin() + static_cast<std::ptrdiff_t>(to),
                       [](const Step& step) { return step.ChangesSomething(); });
}

void ProgramDraft::MarkSaved(std::optional<Basis> basis) {
    // Records the current step count as the saved point, so Unsaved compares later steps against
    // this position.
    m_savedAt = m_done;
    m_basis = std::move(basis);
}

void ProgramDraft::Do(Step step) {
    // The step is applied before being stored, and the redo tail is cut at m_done. For example,
    // saved at 4, undone to 2, then a new step: steps 2 and 3 are dropped, and m_savedAt resets,
    // since no undo can reach the saved rows again.
    Put(step, true);
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_done), m_steps.end());
    if (m_savedAt && *m_savedAt > m_done) m_savedAt.reset();  // the saved rows can no longer come back
    m_steps.push_back(std::move(step));
    ++m_done;
}

void ProgramDraft::Put(const Step& step, bool forward) {
    // The steps built here hold either in-place changes or removals and additions, never both.
    // Changes are applied by row index; music is replaced only when the step recorded it.
    for (const RowChange& change : step.changed) {
        TimerData& row = m_rows[change.row];
        row.record = forward ? change.after : change.before;
        if (change.music) {
            const Music& music = forward ? change.music->second : change.music->first;
            row.musicNames = music.names;
            row.source = music.source;
        }
    }
    const std::vector<PlacedRow>& gone = forward ? step.removed : step.added;
    const std::vector<PlacedRow>& come = forward ? step.added : step.removed;
    // Removal goes from the highest place down so that each erase leaves the lower places valid.
    // Insertion then goes upward using post-step places: each row lands where it belongs because
    // every earlier one is already in. Going back, the roles of the added and removed rows swap.
    for (auto placed = gone.rbegin(); placed != gone.rend(); ++placed) {
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(placed->at));
    }
    for (const PlacedRow& placed : come)
        m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(placed.at), placed.row);
}

ProgramDraft::RowChange ProgramDraft::ChangeOf(std::size_t row, TimerData after) const {
    const TimerData& before = m_rows[row];
    RowChange change{row, before.record, after.record, std::nullopt};
    // The music pair is stored only when the names or source differ, so a step that only changes
    // times does not keep copies of long music lists.
    if (after.musicNames != before.musicNames || after.source != before.source) {
        change.music.emplace(Music{before.musicNames, before.source},
                             Music{std::move(after.musicNames), after.source});
    }
    return change;
}

ProgramDraft::Step ProgramDraft::WindowStep(std::vector<TimerData> rows) const {
    // Only the window that differs becomes the step. Turning [A,B,C,D] into [A,C,B,D] gives head 1
    // and tail 1, so the step removes B and C at 1 and 2 and adds C and B at 1 and 2.
    const std::size_t shorter = std::min(rows.size(), m_rows.size());
    std::size_t head = 0;
    while (head < shorter && rows[head] == m_rows[head]) ++head;
    std::size_t tail = 0;
    while (tail < shorter - head && rows[rows.size() - 1 - tail] == m_rows[m_rows.size() - 1 - tail]) ++tail;
    Step step;
    for (std::size_t k = head; k < m_rows.size() - tail; ++k) step.removed.push_back({k, m_rows[k]});
    for (std::size_t k = head; k < rows.size() - tail; ++k) step.added.push_back({k, std::move(rows[k])});
    return step;
}

std::vector<TimerData> CopyableRows(std::span<const TimerData> rows, CardFileKind kind) {
    std::vector<TimerData> copied(rows.begin(), rows.end());
    // Rows for a non-general program lose their weekdays, so Insert does not refuse them with
    // WeekdaysOnSpecial. Rows for a general program are copied unchanged.
    if (kind != CardFileKind::GeneralSchedule) {
        for (TimerData& row : copied) row.record.weekdays = 0;
    }
    return copied;
}

}  // namespace core
