#pragma once

#include <string>
#include <string_view>

#include "core/fs/FileSystem.h"
#include "core/fs/Result.h"
#include "core/holidays/Holidays.h"

namespace core::holidays {

// A calendar of either kind, told apart by its text: a JSON dataset begins with '{' or '[' (after
// a byte order mark and white space), anything else is read as iCalendar.
CalendarRead ReadHolidayText(std::string_view text);

// The calendar file at `path`, read through `fs`. A file over kMaxCalendarBytes is TooLarge
// without being read; a file that cannot be opened or read is the failure, with its cause.
Result<CalendarRead> ReadHolidayFile(FileSystem& fs, const std::string& path);

}  // namespace core::holidays
