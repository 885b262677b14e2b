/*
 * Fixed integer ids for every control of the plan tab, grouped by the section each control sits
 * on; the page reads them back to find its weekday combos.
 */
#pragma once

// Control ids of the plan tab, carried as the "controlId" property.
namespace pages::plan_ids {

// The plan file, its name and year, the card and the write.
inline constexpr int kFileLabel = 3200;
inline constexpr int kFile = 3201;
inline constexpr int kNew = 3202;
inline constexpr int kOpen = 3203;
inline constexpr int kSave = 3204;
inline constexpr int kNameLabel = 3205;
inline constexpr int kName = 3206;
inline constexpr int kYearLabel = 3207;
inline constexpr int kYear = 3208;
inline constexpr int kFolderLabel = 3209;
inline constexpr int kFolder = 3210;
inline constexpr int kOpenFolder = 3211;
inline constexpr int kWrite = 3212;
inline constexpr int kSections = 3213;
inline constexpr int kProblems = 3214;

// 铃声
inline constexpr int kBells = 3220;
inline constexpr int kAddBell = 3221;
inline constexpr int kRemoveBell = 3222;

// 作息表
inline constexpr int kTimetable = 3230;
inline constexpr int kAddTimetable = 3231;
inline constexpr int kRemoveTimetable = 3232;
inline constexpr int kBeforeLabel = 3233;
inline constexpr int kBeforeBell = 3234;
inline constexpr int kBeforeMinutes = 3235;
inline constexpr int kStartLabel = 3236;
inline constexpr int kStartBell = 3237;
inline constexpr int kEndLabel = 3238;
inline constexpr int kEndBell = 3239;
inline constexpr int kPeriods = 3240;
inline constexpr int kPastePeriods = 3241;
inline constexpr int kAddPeriod = 3242;
inline constexpr int kRemovePeriod = 3243;
inline constexpr int kTimetableLabel = 3244;

// 一周与日子: the seven weekdays' labels and choices, Sunday first.
inline constexpr int kWeekGroup = 3250;
// Indexed by weekday, with Sunday as 0. The page tags Monday's label kFirstWeekdayLabel + 1 =
// 3252, so the six ids after this one belong to the other labels and must not be reused.
inline constexpr int kFirstWeekdayLabel = 3251;  // to 3257
// The page finds each weekday's combo by subtracting this from the combo's id, e.g. 3263 - 3258 =
// 5 for Friday, so ids 3259 to 3264 are taken by the rest of the week.
inline constexpr int kFirstWeekday = 3258;       // to 3264
inline constexpr int kSeasonsGroup = 3265;
inline constexpr int kSeasons = 3266;
inline constexpr int kAddSeason = 3267;
inline constexpr int kRemoveSeason = 3268;
inline constexpr int kDaysGroup = 3269;
inline constexpr int kDays = 3270;
inline constexpr int kAddDays = 3271;
inline constexpr int kRemoveDays = 3272;
inline constexpr int kHolidaysGroup = 3273;
// The combo whose three entries choose no holiday calendar, the built-in one or a calendar file.
inline constexpr int kCalendarChoice = 3274;
inline constexpr int kCalendarFile = 3275;
inline constexpr int kChooseCalendar = 3276;
inline constexpr int kDaysOffLabel = 3277;
inline constexpr int kDaysOff = 3278;
inline constexpr int kWorkdaysLabel = 3279;
inline constexpr int kWorkdays = 3280;
inline constexpr int kAmplifierGroup = 3281;
inline constexpr int kAmplifier = 3282;
inline constexpr int kAmplifierPower = 3283;
inline constexpr int kAmplifierBefore = 3284;
inline constexpr int kAmplifierAfter = 3285;

// 日历 and 预览
inline constexpr int kCalendar = 3290;
inline constexpr int kKinds = 3291;
inline constexpr int kDay = 3292;
inline constexpr int kDayBells = 3293;
inline constexpr int kPreview = 3294;

}  // namespace pages::plan_ids
