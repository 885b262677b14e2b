#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The content lines of an iCalendar text: "NAME;PARAM=VALUE:value", unfolded.
namespace core::holidays {

struct ContentLine {
    int line = 0;      // the line it begins on, from 1
    std::string name;  // in upper case: names are not case-sensitive
    std::vector<std::pair<std::string, std::string>> parameters;  // names in upper case
    std::string value;  // as written: escapes are the reader's to undo where the value is text

    // The value of parameter `name` (upper case); empty when it is not there.
    std::string Parameter(std::string_view name) const;
};

// Every content line of `text`, in order. A line that begins with a space or a tab continues the
// line before it (folding); lines end with CRLF or LF; empty lines are left out.
std::vector<ContentLine> ContentLines(std::string_view text);

// A text value with its escapes undone: \\ \; \, and \n or \N (a line break).
std::string UnescapeText(std::string_view value);

// `text` in upper case (ASCII letters only).
std::string UpperCase(std::string_view text);

}  // namespace core::holidays
