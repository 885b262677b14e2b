#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace core::history {

// The history's own files (entries, the plan, the settings) nest three deep at most. Anyone who
// can write into the history folder can put anything there, so a file nested deeper than this,
// or with a number no double holds, is no file of ours and is refused.
inline constexpr int kDeepestHistoryJson = 8;

// `text` as JSON; none when it is not JSON, nests deeper than kDeepestHistoryJson or holds a
// number too large to read. Deeper levels are never built.
std::optional<nlohmann::json> ParseHistoryJson(std::string_view text);

}  // namespace core::history
