#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/holidays/Holidays.h"

// What both readers ask of a file's text before they read it.
namespace core::holidays {

// The text without a UTF-8 byte order mark at its start.
std::string_view WithoutBom(std::string_view text);

// The line (from 1) that byte `offset` of `text` lies on.
int LineAt(std::string_view text, std::size_t offset);

// TooLarge for a text over kMaxCalendarBytes, BadUtf8 at the line of the first byte that breaks
// UTF-8 (an overlong form, a surrogate, past U+10FFFF, cut short); none for a good text.
std::optional<CalendarError> CheckCalendarText(std::string_view text);

}  // namespace core::holidays
