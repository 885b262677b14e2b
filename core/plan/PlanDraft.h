#pragma once

// A plan as the window edits it: its document, part by part. Whatever a part holds that the
// window does not show (a period's own start or end bell, a bell's power or play mode) is kept
// as it was, and a value typed wrong is kept as typed, for the reader to name by its place.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cardjson/Problems.h"
#include "core/fs/FileSystem.h"
#include "core/fs/Result.h"
#include "core/plan/PlanDocument.h"

namespace core::plan {

// An empty name stands for null (no bell, no timetable, silent) in each of these.
struct BellForm {
    std::string name;
    std::vector<std::string> music;
    std::string zones;  // "1-4", "1,2,3,4"
    int seconds = 20;
};

struct PeriodRow {
    std::string name;
    std::string start;
    std::string end;
    bool noBefore = false;  // this period rings no preparatory bell

    bool operator==(const PeriodRow&) const = default;
};

struct TimetableForm {
    std::string before;  // the preparatory bell
    int beforeMinutes = 2;
    std::string startBell;
    std::string endBell;
    std::vector<PeriodRow> periods;
};

using WeekForm = std::array<std::string, 7>;  // Sunday first

struct SeasonForm {
    std::string name;
    std::string from;  // "10-08", or as typed
    std::string to;
    WeekForm week;
};

struct DaysForm {
    std::string name;
    std::string dates;  // "06-22..06-24, 12-28..12-31", or as typed ("6/22-6/24")
    std::string timetable;
};

struct HolidayForm {
    std::string calendar;  // "builtin" or a file; empty: the plan has no holidays
    std::string daysOff;
    int workdays = -1;  // the weekday a make-up workday rings as, Sunday 0; -1: its own
};

struct AmplifierForm {
    std::uint32_t power = 0;  // none: no amplifier
    int beforeMinutes = 10;
    int afterMinutes = 10;
};

class PlanDraft {
public:
    // A new plan for `year`: no bells, no timetables, a silent week, the general program SCH01;
    // the built-in holidays silent and make-up workdays ringing Monday's bells, as most schools
    // want.
    explicit PlanDraft(int year);
    // A plan's text as it is, mistakes and all; none when it is not a JSON object (`error` says
    // where it stops being one).
    static std::optional<PlanDraft> Open(std::string_view text, PlanError& error);

    std::string Text() const;

    std::string Name() const;
    void SetName(const std::string& name);
    int Year() const;
    void SetYear(int year);

    std::vector<BellForm> Bells() const;
    void SetBells(const std::vector<BellForm>& bells);

    std::vector<std::string> TimetableNames() const;
    TimetableForm Timetable(const std::string& name) const;
    void SetTimetable(const std::string& name, const TimetableForm& form);
    // False when the name is empty or taken. A new timetable rings the bells of the first one;
    // the first of all rings Monday to Friday.
    bool AddTimetable(const std::string& name);
    // What named it keeps the name: the plan then says where it is still used.
    void RemoveTimetable(const std::string& name);

    // The base week (no season) or the week of season `season`.
    WeekForm Week() const;
    void SetWeek(const WeekForm& week);
    std::vector<SeasonForm> Seasons() const;
    void SetSeasons(const std::vector<SeasonForm>& seasons);
    // A season added after the others, the whole year until its dates are given. Its week is the
    // base week, except that where a timetable has the season's name it takes the place of the
    // one the base week rings most ("冬季": the winter timetable on the school days).
    void AddSeason(const std::string& name);
    HolidayForm Holidays() const;
    void SetHolidays(const HolidayForm& holidays);
    std::vector<DaysForm> Days() const;
    void SetDays(const std::vector<DaysForm>& days);
    AmplifierForm Amplifier() const;
    void SetAmplifier(const AmplifierForm& amplifier);

private:
    explicit PlanDraft(cardjson::Json document) : m_document(std::move(document)) {}
    cardjson::Json m_document;
};

// Dates as a person types them, in the plan's words: "6/22-6/24" and "06-22..06-24" both give
// "06-22..06-24", "6/22" gives "06-22"; several are split at commas, semicolons or spaces. A
// piece that is no date is kept as typed, for the reader to name.
std::vector<std::string> TypedDates(std::string_view text);
// The dates of a plan written back as one line: "06-22..06-24, 12-28..12-31".
std::string DatesLine(const std::vector<std::string>& dates);

// Periods pasted from a spreadsheet: one a line, name, start and end separated by tabs (or
// commas); a fourth field "-" or "无" rings no preparatory bell. Blank lines are skipped.
std::vector<PeriodRow> PastedPeriods(std::string_view text);

// A plan file's text, read through `fs`; a file larger than any plan is not read ("too-large").
struct PlanFileText {
    std::string text;
    std::optional<PlanError> error;
};
Result<PlanFileText> ReadPlanFile(FileSystem& fs, const std::string& path);

}  // namespace core::plan
