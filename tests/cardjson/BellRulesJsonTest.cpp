/*
 * Tests ReadBellRules, which turns a JSON document into BellRules for the preparatory, start and
 * end bells. On failure it gives no rules and one DocumentError instead, naming a JSON pointer and
 * a problem, and for parse failures and numbers too large for a double, the line and column. The
 * Read helper expects success and returns the rules. The table-driven refusals check that each bad
 * place is reported with the exact pointer of the offending member or list element. The last tests
 * pin the 260-unit name limit and the whole-document size limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cardjson/BellRulesJson.h"
#include "core/cardjson/DocumentLimit.h"

using namespace core;
using core::cardjson::DocumentError;
using core::cardjson::ReadBellRules;

namespace {

// gtest evaluates the streamed message only when the expectation fails, so `error->` is
// dereferenced only when an error exists. On failure, default rules are returned so the comparison
// fails instead of crashing.
BellRules Read(const std::string& text) {
    const auto reading = ReadBellRules(text);
    EXPECT_FALSE(reading.error) << reading.error->pointer << " " << reading.error->problem;
    return reading.rules.value_or(BellRules{});
}

TEST(ReadBellRules, ReadsEveryFieldOfEveryKind) {
    BellRules expected;
    // Zone n sets bit n-1, so zones [16, 1] give 0x8001. Weekdays start with sun at bit 0, so sat
    // and sun give 0x41 and mon to fri give 0x3E. Power names are ORed whatever their order. "E"
    // reads as External.
    expected.preparatory = {BellKind::Preparatory,
                            true,
                            3,
                            15,
                            {u"预备铃.mp3", u"b.mp3"},
                            MusicSource::External,
                            0x8001,
                            0x41,
                            kPower1 | kExtensionPower | kHoldPower};
    // 86400 seconds is the largest accepted. Empty lists give zero masks. "D" reads as Internal.
    expected.start = {BellKind::Start, true, 0, 86400, {}, MusicSource::Internal, 0, 0, 0};
    // The two trailing values are what "play": "shuffle" and "loop": "loop-all" read to. zones [2,
    // 3] give 0x0006.
    expected.end = {BellKind::End, true, 0, 1, {u"end.mp3"}, MusicSource::Internal, 0x0006, 0x3E, kPower3, 1, 1};
    EXPECT_EQ(Read(R"({
      "preparatory": {"minutes-before": 3, "seconds": 15, "music": ["预备铃.mp3", "b.mp3"], "medium": "E",
                      "zones": [16, 1], "weekdays": ["sat", "sun"], "power": ["hold", "power1", "extension"]},
      "start": {"seconds": 86400, "music": [], "medium": "D", "zones": [], "weekdays": [], "power": []},
      "end": {"seconds": 1, "music": ["end.mp3"], "zones": [2, 3], "weekdays": ["mon", "tue", "wed", "thu", "fri"],
              "power": ["power3"], "play": "shuffle", "loop": "loop-all"}
    })"),
              expected);
}

// A kind present as an object, even an empty one, is enabled with default fields. A kind left out
// stays disabled. Whitespace around the document is accepted.
TEST(ReadBellRules, AKindLeftOutRingsNoBellAndAFieldLeftOutIsTheDefault) {
    BellRules expected;
    expected.start.enabled = true;
    EXPECT_EQ(Read(R"({"start": {}})"), expected);
    expected.start.enabled = false;
    EXPECT_EQ(Read("{}"), expected);
    expected.end.enabled = true;
    expected.end.music = {u"下课.mp3"};
    EXPECT_EQ(Read("\n{\"end\": {\"music\": [\"下课.mp3\"]}}\n"), expected);
}

// `error` holds the pointer, the problem name and, only where the case gives them, the line and
// column.
struct BadCase {
    const char* name;
    std::string text;
    DocumentError error;
};

class BadBellRules : public ::testing::TestWithParam<BadCase> {};

// A refused document yields no rules and exactly the expected error.
TEST_P(BadBellRules, AreRefusedNamingThePlace) {
    const auto reading = ReadBellRules(GetParam().text);
    EXPECT_FALSE(reading.rules);
    EXPECT_EQ(reading.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, BadBellRules,
    ::testing::Values(
        BadCase{"NotJson", R"({"start": )", {"", "bad-json", 1, 11}},
        BadCase{"Empty", "", {"", "bad-json", 1, 1}},
        BadCase{"NotAnObject", R"(["start"])", {"", "wrong-type"}},
        BadCase{
            "KindTwice", R"({"start": {}, "end": {}, "start": {"seconds": 5}})", {"/start", "repeated-key"}},
        BadCase{"FieldTwice", R"({"end": {"seconds": 5, "seconds": 6}})", {"/end/seconds", "repeated-key"}},
        BadCase{"UnknownKind", R"({"recess": {}})", {"/recess", "unknown-field"}},
        BadCase{"UnknownField", R"({"start": {"volume": 3}})", {"/start/volume", "unknown-field"}},
        BadCase{"UnknownPlayMode", R"({"start": {"play": "backwards"}})", {"/start/play", "out-of-range"}},
        BadCase{"LoopModeAsANumber", R"({"end": {"loop": 1}})", {"/end/loop", "wrong-type"}},
        BadCase{"MinutesBeforeOfStart",
                R"({"start": {"minutes-before": 2}})",
                {"/start/minutes-before", "unknown-field"}},
        BadCase{"RuleNotAnObject", R"({"start": true})", {"/start", "wrong-type"}},
        BadCase{"MinutesBeforeADay",
                R"({"preparatory": {"minutes-before": 1440}})",
                {"/preparatory/minutes-before", "out-of-range"}},
        BadCase{"MinutesBeforeNegative",
                R"({"preparatory": {"minutes-before": -2}})",
                {"/preparatory/minutes-before", "out-of-range"}},
        BadCase{"NoSeconds", R"({"end": {"seconds": 0}})", {"/end/seconds", "out-of-range"}},
        BadCase{"LongerThanADay", R"({"end": {"seconds": 86401}})", {"/end/seconds", "out-of-range"}},
        BadCase{"SecondsAsText", R"({"end": {"seconds": "20"}})", {"/end/seconds", "wrong-type"}},
        BadCase{"SecondsFraction", R"({"end": {"seconds": 2.5}})", {"/end/seconds", "wrong-type"}},
        BadCase{"Zone17", R"({"end": {"zones": [1, 17]}})", {"/end/zones/1", "bad-zone"}},
        BadCase{"Zone0", R"({"end": {"zones": [0]}})", {"/end/zones/0", "bad-zone"}},
        BadCase{"ZoneTwice", R"({"end": {"zones": [2, 2]}})", {"/end/zones/1", "repeated-value"}},
        BadCase{"ZonesAsMask", R"({"end": {"zones": 65535}})", {"/end/zones", "wrong-type"}},
        BadCase{"Weekday", R"({"start": {"weekdays": ["monday"]}})", {"/start/weekdays/0", "bad-weekday"}},
        BadCase{"WeekdaysAsMask", R"({"start": {"weekdays": 62}})", {"/start/weekdays", "wrong-type"}},
        BadCase{"Power", R"({"start": {"power": ["power4"]}})", {"/start/power/0", "out-of-range"}},
        BadCase{"Medium", R"({"start": {"medium": "C"}})", {"/start/medium", "out-of-range"}},
        BadCase{"MusicNotAList", R"({"start": {"music": "a.mp3"}})", {"/start/music", "wrong-type"}},
        BadCase{"MusicNotText", R"({"start": {"music": ["a.mp3", 7]}})", {"/start/music/1", "wrong-type"}},
        BadCase{"MusicNameTooLong",
                R"({"start": {"music": [")" + std::string(261, 'a') + R"("]}})",
                {"/start/music/0", "name-too-long"}},
        BadCase{"SecondsTooLargeForADouble",
                R"({"end": {"seconds": 1e400}})",
                {"/end/seconds", "out-of-range", 1, 21}},
        BadCase{"ZoneTooLargeForADouble",
                "{\"end\": {\"zones\": [1,\n  2e308]}}",
                {"/end/zones/1", "out-of-range", 2, 3}},
        BadCase{
            "MusicNameWithNul", R"({"start": {"music": ["a\u0000b"]}})", {"/start/music/0", "out-of-range"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Pairs with MusicNameTooLong: 260 units pass where 261 are refused.
TEST(ReadBellRules, TakesAName260UnitsLong) {
    const std::string name(260, 'a');
    EXPECT_EQ(Read(R"({"start": {"music": [")" + name + R"("]}})").start.music,
              std::vector<std::u16string>{std::u16string(260, u'a')});
}

// Spaces after "{}" keep the JSON valid, so only its size, one byte over kLargestDocument, can
// cause the refusal. The error carries no position.
TEST(ReadBellRules, RefusesATextLargerThanADocumentWithoutParsingIt) {
    std::string text = "{}";
    text.resize(cardjson::kLargestDocument + 1, ' ');
    const auto reading = ReadBellRules(text);
    EXPECT_EQ(reading.error, (DocumentError{"", "too-large"}));
}

}  // namespace
