// The plan's text: its limits, then the document field by field, each mistake named by place.
#include "core/plan/PlanReader.h"

#include <algorithm>

#include "core/cardjson/Names.h"
#include "core/cardjson/ParseDocument.h"
#include "core/cardjson/TimerJson.h"
#include "core/plan/PlanJson.h"

namespace core::plan {

namespace json {

// The PlanError carries the JSON pointer of `at`; ReadPlan catches it and returns it.
void FailNaming(const Place& at, std::string_view problem, std::vector<std::string> names) {
    throw PlanProblem({at.pointer(), std::string(problem), std::move(names)});
}

std::optional<std::string> NameOrNull(const Json& value, const Place& at,
                                      const std::function<bool(std::string_view)>& known,
                                      std::string_view unknown) {
    // Null means no name and is accepted; any text must name something `known` accepts, or the
    // `unknown` problem is thrown.
    if (value.is_null()) return std::nullopt;
    const std::string& name = cardjson::Text(value, at);
    if (!known(name)) cardjson::Fail(at, unknown);
    return name;
}

std::optional<std::string> TimetableOrNull(const Json& value, const Place& at, const Plan& plan) {
    return NameOrNull(
        value, at, [&](std::string_view name) { return plan.Timetable(name) != nullptr; },
        "unknown-timetable");
}

// ValueOf gives the weekday's single bit, and the loop finds its index, e.g. 0b100 gives 2.
int WeekdayFromJson(const Json& value, const Place& at) {
    const auto day = cardjson::ValueOf(cardjson::WeekdayBits(), cardjson::Text(value, at));
    if (!day) cardjson::Fail(at, "bad-weekday");
    int n = 0;
    while ((*day >> n) != 1u) ++n;
    return n;
}

}  // namespace json

namespace {

using namespace json;
using cardjson::Number;

constexpr std::string_view kFormat = "tavrel-plan";
constexpr int kVersion = 1;
// Plan years run from 2000 through 2099.
constexpr std::uint64_t kFirstYear = 2000, kLastYear = 2099;
// 1439 minutes, one less than a whole day.
constexpr std::uint64_t kMostMinutes = 24 * 60 - 1;
// A general program's name maps to its index 0 to 3, which becomes plan.general.
constexpr std::string_view kGenerals[] = {"SCH01", "SCH02", "SCH03", "SCH04"};

// How deep the text nests, outside its strings: counted before parsing, so that a hostile text
// is refused before a tree of it is built.
bool NestsTooDeep(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // A backslash skips the next character, so an escaped quote does not end the string.
            // Brackets inside strings and unmatched closers are not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kDeepestPlan) return true;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return false;
}

Amplifier AmplifierFromJson(const Json& value, const Place& at) {
    // Every key is required: "power" must be a non-empty array of power names, "before-minutes"
    // from 1 to 1439, and "after-minutes" from 0 to 1439.
    ObjectWith(value, at, {"power", "before-minutes", "after-minutes"});
    Amplifier amplifier;
    const Json& power = Required(value, at, "power");
    if (!power.is_array()) Fail(at / "power", "wrong-type");
    amplifier.power = cardjson::PowerFromJson(power, at / "power");
    if (amplifier.power == 0) Fail(at / "power", "no-power");
    // The amplifier is on before the first bell starts, never at the same second.
    amplifier.beforeMinutes =
        static_cast<int>(Number(Required(value, at, "before-minutes"), at / "before-minutes", kMostMinutes));
    if (amplifier.beforeMinutes == 0) Fail(at / "before-minutes", "out-of-range");
    amplifier.afterMinutes =
        static_cast<int>(Number(Required(value, at, "after-minutes"), at / "after-minutes", kMostMinutes));
    return amplifier;
}

Plan PlanFromJson(const Json& document) {
    const Place top;
    ObjectWith(document, top,
               {"format", "version", "name", "year", "general", "bells", "timetables", "amplifier", "week",
                "seasons", "holidays", "days"});
    // Format and version are checked first, so any other JSON is refused as not-a-plan rather than
    // on its fields.
    const Json& format = Required(document, top, "format");
    if (!format.is_string() || format.get_ref<const std::string&>() != kFormat)
        Fail(top / "format", "not-a-plan");
    const Json& version = Required(document, top, "version");
    if (!version.is_number_unsigned() || version.get<std::uint64_t>() != kVersion)
        Fail(top / "version", "not-a-plan");

    Plan plan;
    if (const auto name = document.find("name"); name != document.end())
        plan.name = Text(*name, top / "name");
    // Number caps the year at 2099, and the next line refuses years before 2000.
    plan.year = static_cast<int>(Number(Required(document, top, "year"), top / "year", kLastYear));
    if (plan.year < static_cast<int>(kFirstYear)) Fail(top / "year", "out-of-range");
    const std::string& general = Text(Required(document, top, "general"), top / "general");
    const auto* named = std::find(std::begin(kGenerals), std::end(kGenerals), general);
    if (named == std::end(kGenerals)) Fail(top / "general", "not-a-general-program");
    plan.general = static_cast<int>(named - std::begin(kGenerals));

    // The order matters: timetables refer to bells, and the week and days look up timetables
    // through plan.Timetable, so both must be read first.
    ReadBells(Required(document, top, "bells"), top / "bells", plan);
    ReadTimetables(Required(document, top, "timetables"), top / "timetables", plan);
    // An absent or null amplifier leaves the plan without one.
    if (const auto found = document.find("amplifier"); found != document.end() && !found->is_null())
        plan.amplifier = AmplifierFromJson(*found, top / "amplifier");
    plan.week = WeekFromJson(Required(document, top, "week"), top / "week", plan);
    if (const auto found = document.find("seasons"); found != document.end())
        ReadSeasons(*found, top / "seasons", plan);
    if (const auto found = document.find("holidays"); found != document.end() && !found->is_null())
        ReadHolidayRule(*found, top / "holidays", plan);
    if (const auto found = document.find("days"); found != document.end())
        ReadDays(*found, top / "days", plan);
    return plan;
}

}  // namespace

// Size and nesting are checked on the raw text before parsing. Parse errors keep their line and
// column. Field mistakes from cardjson and from the plan reader are both returned as a PlanError.
PlanReading ReadPlan(std::string_view text) {
    if (text.size() > kLargestPlan) return {std::nullopt, PlanError{"", "too-large"}};
    if (NestsTooDeep(text)) return {std::nullopt, PlanError{"", "too-deep"}};
    const cardjson::ParsedDocument parsed = cardjson::ParseDocument(text);
    if (parsed.error) {
        const auto& e = *parsed.error;
        return {std::nullopt, PlanError{e.pointer, e.problem, {}, e.line, e.column}};
    }
    try {
        return {PlanFromJson(parsed.json), std::nullopt};
    } catch (const cardjson::DocumentProblem& problem) {
        return {std::nullopt, PlanError{problem.error.pointer, problem.error.problem}};
    } catch (const PlanProblem& problem) {
        return {std::nullopt, problem.error};
    }
}

}  // namespace core::plan
