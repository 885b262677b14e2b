#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/cardjson/Problems.h"
#include "core/editing/Timetable.h"

namespace core::cardjson {

// Bell rules as a small JSON document, in the words of the card's own document:
//   {"preparatory": {"minutes-before": 2, "seconds": 20, "music": ["pre.mp3"], "medium": "D",
//                    "zones": [1, 2], "weekdays": ["mon", "tue"], "power": ["power1", "hold"],
//                    "play": "shuffle", "loop": "loop-all"},
//    "start": {"seconds": 30, "music": ["start.mp3"]},
//    "end": {"music": ["end.mp3"], "medium": "E"}}
// A kind left out rings no bell; a field left out takes the BellRule default. "minutes-before"
// is 0 to 1439, "seconds" 1 to 86400; zones, weekdays and power are lists (weekdays are ignored
// for a special program). A key given twice, an unknown field, a wrong value: the error names
// it by its JSON pointer and a problem of CardWord("problem." + ...); a text over
// kLargestDocument bytes is "too-large".
struct BellRulesReading {
    std::optional<BellRules> rules;
    std::optional<DocumentError> error;  // where and what, when there are no rules
};
BellRulesReading ReadBellRules(std::string_view text);

// The words one bell may use; a document takes those it needs.
inline constexpr std::string_view kBellWords[] = {"seconds", "music", "medium", "zones", "power", "play", "loop"};

// One bell of `kind` at `at`, enabled, with the words above and those of `more`
// ("minutes-before", "weekdays"); any other field is "unknown-field". Throws DocumentProblem.
BellRule BellRuleFromJson(const Json& value, const Place& at, BellKind kind, std::span<const std::string_view> more);

}  // namespace core::cardjson
