#pragma once

#include <string_view>

namespace core {

// What the window and the command line say about holiday calendars and their import, in UTF-8,
// marked for translation under the context "Holidays". `key` is "<group>.<identifier>":
// "problem.truncated" (the problems by their keys, core/holidays ProblemKey), "place.line"
// ("第 %1 行"), "place.line-column", "skipped" (with the count as %1), "built-in" (with the
// year as %1), "conflict.in-two-lists"... The key itself when it is not in the table, so nothing
// is ever lost from a line.
std::string_view HolidayWord(std::string_view key);

}  // namespace core
