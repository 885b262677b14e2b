#pragma once

#include <optional>
#include <string_view>

#include "core/cardjson/Problems.h"
#include "core/editing/Timetable.h"

namespace core::cardjson {

// Bell rules as a small JSON document, in the words of the card's own document:
//   {"preparatory": {"minutes-before": 2, "seconds": 20, "music": ["pre.mp3"], "medium": "D",
//                    "zones": [1, 2], "weekdays": ["mon", ...], "power": ["power1"]},
//    "start": {...}, "end": {...}}
// A kind left out rings no bell; a field left out takes the BellRule default.
struct BellRulesReading {
    std::optional<BellRules> rules;
    std::optional<DocumentError> error;  // where and what, when there are no rules
};
BellRulesReading ReadBellRules(std::string_view text);

}  // namespace core::cardjson
