#pragma once

#include <string_view>

namespace core {

// What the command line (and the window) say about a school's plan, in UTF-8, marked for
// translation under the context "Plan". `key` is "<group>.<identifier>": "problem.unknown-bell",
// "kind.day-off", "check.kind"... The key itself when it is not in the table.
std::string_view PlanWord(std::string_view key);

}  // namespace core
