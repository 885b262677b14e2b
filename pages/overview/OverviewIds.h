/*
 * Control ids for the overview page and for its holiday import dialog. They fall into blocks by
 * part: 2000–2007 are the toolbar, tabs and progress bar, 2010s the timer table, 2020 the
 * findings, 2030s the week picture, 2040s the day view, 2050s the history, and 2060–2076 the
 * holiday dialog. No two of them share a value.
 */
#pragma once

// Control ids of the overview page, carried as the "controlId" property.
namespace pages::overview_ids {

inline constexpr int kFolderLabel = 2000;
inline constexpr int kFolder = 2001;
inline constexpr int kOpenFolder = 2002;
inline constexpr int kRefresh = 2003;
inline constexpr int kExport = 2004;
inline constexpr int kProgress = 2005;
// Ids are values, not positions: kImportHolidays (2007) sits before kViews (2006), so a new id
// must be checked against every value here, not just the one above it.
inline constexpr int kImportHolidays = 2007;
inline constexpr int kViews = 2006;  // the inner tabs: timers, findings, week, day
// The timer table tab's controls.
inline constexpr int kProgramFilter = 2010;
inline constexpr int kTimerTable = 2011;
inline constexpr int kTableWindow = 2012;
inline constexpr int kFindings = 2020;
inline constexpr int kWeekProgram = 2030;
inline constexpr int kWeekView = 2031;
inline constexpr int kCalendar = 2040;
inline constexpr int kDayProgram = 2041;
inline constexpr int kDayText = 2042;
inline constexpr int kDayView = 2043;
inline constexpr int kDayTimers = 2044;
// The history tab's list, change text and restore button.
inline constexpr int kHistoryEntries = 2050;
inline constexpr int kHistoryChange = 2051;
inline constexpr int kRestore = 2052;
// The holiday import's dialog.
inline constexpr int kHolidaySource = 2060;
inline constexpr int kHolidayFile = 2061;
inline constexpr int kHolidayYear = 2062;
inline constexpr int kHolidayOffList = 2063;
inline constexpr int kHolidayWorkList = 2064;
inline constexpr int kHolidayReplace = 2065;
inline constexpr int kHolidayAdd = 2066;
inline constexpr int kHolidayNotes = 2067;
inline constexpr int kHolidayOffDays = 2068;
inline constexpr int kHolidayWorkDays = 2069;
inline constexpr int kHolidayToWork = 2070;
inline constexpr int kHolidayToOff = 2071;
inline constexpr int kHolidayPreview = 2072;
inline constexpr int kHolidayImport = 2073;
inline constexpr int kHolidayCheckOnly = 2074;
inline constexpr int kHolidayCancel = 2075;
inline constexpr int kHolidaySilent = 2076;

}  // namespace pages::overview_ids
