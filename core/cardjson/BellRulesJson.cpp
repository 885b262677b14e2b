/*
 * Turns a small JSON document of bell rules into BellRules. The text is size-checked and parsed,
 * and the top level may hold only the three kinds. Each kind present is read by BellRuleFromJson
 * with the words that kind allows. Every check fails by throwing DocumentProblem through Fail,
 * which ReadBellRules catches and returns as the error, so no half-read rules come out.
 */
#include "core/cardjson/BellRulesJson.h"

#include <algorithm>
#include <utility>

#include "core/cardjson/DocumentLimit.h"
#include "core/cardjson/MusicJson.h"
#include "core/cardjson/Names.h"
#include "core/cardjson/ParseDocument.h"
#include "core/cardjson/TimerJson.h"

namespace core::cardjson {

namespace {

// A bell rings at most one day, 86400 seconds; minutes before reach at most 1439, one minute short
// of a day.
constexpr std::uint64_t kLongestBell = 24 * 60 * 60;  // seconds
constexpr std::uint64_t kMostMinutesBefore = 24 * 60 - 1;

// Each document key with the BellRules member it fills, walked in this order by ReadBellRules.
constexpr std::pair<std::string_view, BellRule BellRules::*> kKinds[] = {
    {"preparatory", &BellRules::preparatory}, {"start", &BellRules::start}, {"end", &BellRules::end}};

// The masks of a rule are lists only: a raw number is a stored value, never a rule.
const Json& List(const Json& value, const Place& at) {
    if (!value.is_array()) Fail(at, "wrong-type");
    return value;
}

// The fields of a bell a document may hold: the bell's own words, then the document's.
void CheckFields(const Json& value, const Place& at, std::span<const std::string_view> more) {
    if (!value.is_object()) Fail(at, "wrong-type");
    // A key is refused only when neither kBellWords nor the caller's extra words name it, e.g.
    // "minutes-before" on the start bell.
    for (const auto& item : value.items()) {
        // A name, not a structured binding: clang 14 cannot capture those.
        const std::string& key = item.key();
        const auto known = [&](std::string_view word) { return word == key; };
        if (std::none_of(std::begin(kBellWords), std::end(kBellWords), known) &&
            std::none_of(more.begin(), more.end(), known)) {
            Fail(at / key, "unknown-field");
        }
    }
}

std::uint16_t ChoiceFromJson(std::span<const ValueName> names, const Json& value, const Place& at) {
    // The text is looked up in the name table and its value narrowed to 16 bits; a text not in the
    // table is out-of-range.
    const auto known = ValueOf(names, Text(value, at));
    if (!known) Fail(at, "out-of-range");
    return static_cast<std::uint16_t>(*known);
}

constexpr std::string_view kRuleWords[] = {"minutes-before", "weekdays"};
constexpr std::string_view kNoMoreWords[] = {"weekdays"};

}  // namespace

BellRule BellRuleFromJson(const Json& value, const Place& at, BellKind kind, std::span<const std::string_view> more) {
    CheckFields(value, at, more);
    // Any rule read from a document is enabled; fields not given keep the BellRule defaults.
    BellRule rule{kind};
    rule.enabled = true;
    if (const auto found = value.find("minutes-before"); found != value.end()) {
        rule.minutesBefore = static_cast<int>(Number(*found, at / "minutes-before", kMostMinutesBefore));
    }
    if (const auto found = value.find("seconds"); found != value.end()) {
        rule.seconds = static_cast<std::uint32_t>(Number(*found, at / "seconds", kLongestBell));
        // Number allows 0, but a bell of zero seconds is refused, giving the range 1 to 86400.
        if (rule.seconds == 0) Fail(at / "seconds", "out-of-range");
    }
    if (const auto found = value.find("music"); found != value.end()) {
        // More than kMaxMusicFiles names fail as too-many-names before any name is read.
        const Json& music = Array(*found, at / "music", kMaxMusicFiles, "too-many-names");
        for (std::size_t k = 0; k < music.size(); ++k)
            rule.music.push_back(MusicNameFromJson(music[k], at / "music" / k));
    }
    if (const auto found = value.find("medium"); found != value.end())
        rule.medium = MediumFromJson(*found, at / "medium");
    if (const auto found = value.find("zones"); found != value.end()) {
        rule.zones = ZonesFromJson(List(*found, at / "zones"), at / "zones");
    }
    if (const auto found = value.find("weekdays"); found != value.end()) {
        rule.weekdays = WeekdaysFromJson(List(*found, at / "weekdays"), at / "weekdays");
    }
    if (const auto found = value.find("power"); found != value.end()) {
        rule.power = PowerFromJson(List(*found, at / "power"), at / "power");
    }
    if (const auto found = value.find("play"); found != value.end())
        rule.playMode = ChoiceFromJson(PlayModeNames(), *found, at / "play");
    if (const auto found = value.find("loop"); found != value.end())
        rule.loopMode = ChoiceFromJson(LoopModeNames(), *found, at / "loop");
    return rule;
}

BellRulesReading ReadBellRules(std::string_view text) {
    // The size is checked before parsing, so an oversized text is never parsed.
    if (text.size() > kLargestDocument) return {std::nullopt, DocumentError{"", "too-large"}};
    const ParsedDocument parsed = ParseDocument(text);
    if (parsed.error) return {std::nullopt, parsed.error};
    try {
        const Place top;
        ObjectWith(parsed.json, top, {kKinds[0].first, kKinds[1].first, kKinds[2].first});
        BellRules rules;
        // A kind left out keeps the rule of a default-built BellRules; the kind passed to
        // BellRuleFromJson is read from that default rule.
        for (const auto& [key, member] : kKinds) {
            BellRule& rule = rules.*member;
            if (const auto found = parsed.json.find(key); found != parsed.json.end()) {
                // Only the preparatory bell may have minutes-before; all three kinds accept
                // weekdays.
                const std::span<const std::string_view> more =
                    rule.kind == BellKind::Preparatory ? std::span<const std::string_view>(kRuleWords) : kNoMoreWords;
                rule = BellRuleFromJson(*found, top / key, rule.kind, more);
            }
        }
        return {rules, std::nullopt};
    } catch (const DocumentProblem& problem) {
        return {std::nullopt, problem.error};
    }
}

}  // namespace core::cardjson
