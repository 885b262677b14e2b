#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/editing/ProgramDraft.h"

namespace core {

// Text as typed or pasted from a spreadsheet, taken apart the same way for timetables and rows.

// The lines of `text`, each without its end (LF or CRLF), the byte order mark before the first
// one dropped. A text ending with a line end has no empty line after it.
std::vector<std::string_view> TextLines(std::string_view text);

// How a field in double quotes is read: as it is written, or as a CSV field of a spreadsheet,
// which may hold separators, "" in it being one quote (a quote not closed is taken as written).
enum class Quotes { Literal, Csv };

// The fields of a line split at every one of `separators`, each without the spaces around it;
// empty fields at the end are dropped, so a blank line has none.
std::vector<std::string> LineFields(std::string_view line, std::span<const std::string_view> separators,
                                    Quotes quotes = Quotes::Literal);

// "8:00", "08:00" or "08:00:59": hour 0-23 in one or two digits, minutes and seconds in two
// digits 00-59; or the same without colons in four or six digits, "0800" or "080059". None for
// anything else, never another time.
std::optional<TimeOfDay> ReadTimeOfDay(std::string_view text);
// "08:00:00".
std::string TimeOfDayText(TimeOfDay time);

}  // namespace core
