#include "core/history/HistoryJson.h"

namespace core::history {

std::optional<nlohmann::json> ParseHistoryJson(std::string_view text) {
    using Event = nlohmann::json::parse_event_t;
    bool tooDeep = false;
    // Declining a level keeps the parser from building it; the parse goes on, without recursion.
    const auto bounded = [&](int depth, Event event, nlohmann::json&) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= kDeepestHistoryJson) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    nlohmann::json json = nlohmann::json::parse(text, bounded, false);
    if (tooDeep || json.is_discarded()) return std::nullopt;
    return json;
}

}  // namespace core::history
