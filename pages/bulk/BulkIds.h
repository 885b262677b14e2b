#pragma once

// Control ids of the bulk editing tab, carried as the "controlId" property.
namespace pages::bulk_ids {

inline constexpr int kFolderLabel = 3000;
inline constexpr int kFolder = 3001;
inline constexpr int kOpenFolder = 3002;
inline constexpr int kProgramLabel = 3003;
inline constexpr int kProgram = 3004;
inline constexpr int kTable = 3005;
inline constexpr int kFindings = 3006;
inline constexpr int kStatus = 3007;

// The command buttons, in the order of BulkCommand.
inline constexpr int kFirstCommand = 3010;

// The dialogs of the tab.
inline constexpr int kShiftMinutes = 3040;
inline constexpr int kSettingsFirstCheck = 3041;  // one check box a field, then its control
inline constexpr int kSettingsFirstValue = 3060;
inline constexpr int kTimetableText = 3080;
inline constexpr int kTimetableLoad = 3081;
inline constexpr int kTimetableErrors = 3082;
inline constexpr int kTimetableReplace = 3083;
inline constexpr int kTimetableAppend = 3084;
inline constexpr int kBellFirst = 3085;  // per bell kind: enabled, minutes, seconds, music, zones,
                                         // weekdays, power, medium (8 ids a kind)
inline constexpr int kMusicList = 3110;
inline constexpr int kMusicAdd = 3111;
inline constexpr int kMusicRemove = 3112;
inline constexpr int kMusicUp = 3113;
inline constexpr int kMusicDown = 3114;
inline constexpr int kTargetProgram = 3115;

}  // namespace pages::bulk_ids
