/*
 * Stores a plan as a JSON array with one entry object per change, and reads it back. It also gives
 * each plan outcome the key of the sentence that tells it. Encoding reuses the entry encoder, and
 * decoding reuses the entry decoder, so each plan item has exactly the fields of an entry file.
 */
#include "core/history/CardPlan.h"

#include <nlohmann/json.hpp>

#include "core/history/HistoryJson.h"

namespace core::history {

// Any value the switch does not name, None included, falls through to the empty key below.
std::string_view SettlementKey(PlanOutcome outcome) {
    switch (outcome) {
    case PlanOutcome::Finished: return "plan.finished";
    case PlanOutcome::RolledBack: return "plan.rolled-back";
    case PlanOutcome::Unsettled: return "plan.unsettled";
    case PlanOutcome::Damaged: return "plan.damaged";
    case PlanOutcome::SettingsRefused: return "settings.refused";
    case PlanOutcome::None: break;
    }
    return {};
}

std::string EncodePlan(const CardPlan& plan) {
    nlohmann::ordered_json changes = nlohmann::ordered_json::array();
    // Each change's entry text is parsed again into ordered_json, so its keys keep the order
    // EncodeEntry gave them.
    for (const Entry& change : plan.changes) changes.push_back(nlohmann::ordered_json::parse(EncodeEntry(change)));
    return changes.dump(2) + "\n";
}

std::optional<CardPlan> DecodePlan(std::string_view text) {
    const auto json = ParseHistoryJson(text);
    if (!json || !json->is_array()) return std::nullopt;
    CardPlan plan;
    // A single item that does not read as an entry rejects the whole plan, so a partial plan is
    // never returned.
    for (const auto& item : *json) {
        auto change = DecodeEntryJson(item);
        if (!change) return std::nullopt;
        plan.changes.push_back(std::move(*change));
    }
    return plan;
}

}  // namespace core::history
