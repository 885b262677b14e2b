/*
 * Turns plan mistakes, card-to-plan failures and day kinds into sentences for the user.
 * PlanSentence fills the %<n> placeholders through holidays::HolidaySentence, using texts looked
 * up by PlanWord. ProblemText prefers a plan-specific problem sentence and falls back to the card
 * document's CardWord text when the plan table has none. PlanErrorText puts the place, either a
 * JSON pointer or a line and column, in front of the sentence through SaidOf. FromCardErrorText
 * and KindName build their sentences on these same helpers.
 */
#include "core/plan/PlanWords.h"

#include "core/holidays/Holidays.h"
#include "core/plan/PlanCompiler.h"
#include "core/plan/PlanReader.h"
#include "core/check/Finding.h"
#include "core/text/CardWords.h"
#include "core/text/FindingTexts.h"
#include "core/text/PlanTexts.h"

namespace core::plan {

namespace {

std::string Word(std::string_view key) { return std::string(PlanWord(key)); }

// The separator goes only between names: {"a","b"} gives "a" + separator + "b". One name gives
// itself, and no names give an empty string.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : Word("separator")) + name;
    return text;
}

// The plan's own sentence of a problem, else the card document's.
std::string ProblemText(const PlanError& error) {
    const std::string key = "problem." + error.problem;
    // A PlanWord result equal to its own key is taken as no plan text. In that case the card
    // document's sentence is returned as it stands, with no placeholders filled.
    if (PlanWord(key) == key) return std::string(CardWord(key));
    // The too-large problem reports the size limit, 1048576 bytes. Every other problem lists the
    // names its error carries.
    const std::string value = error.problem == "too-large" ? std::to_string(kLargestPlan) : Joined(error.names);
    return PlanSentence(key, {value});
}

// What a kind of day is, without its timetable.
std::string KindOf(const Plan& plan, const DayKind& kind) {
    // source is a 0-based index, while the text counts from 1: a source of 0 reads as "1".
    const std::string number = std::to_string(kind.source + 1);
    switch (kind.reason) {
    case DayReason::Listed: {
        const std::string& name = plan.days[kind.source].name;
        return name.empty() ? PlanSentence("kind.entry", {number}) : name;
    }
    case DayReason::Season: {
        const std::string& name = plan.seasons[kind.source].name;
        return name.empty() ? PlanSentence("kind.season", {number}) : name;
    }
    case DayReason::DayOff: return Word("kind.day-off");
    case DayReason::MakeUpWorkday: return Word("kind.workday");
    // Week leaves the switch so it shares the fallback wording with any reason that is not listed.
    case DayReason::Week: break;
    }
    return Word("kind.week");
}

}  // namespace

std::string PlanSentence(std::string_view key, std::initializer_list<std::string> values) {
    return holidays::HolidaySentence(key, values, [](std::string_view k) { return Word(k); });
}

std::string PlanErrorText(const PlanError& error) {
    std::string place = error.pointer;
    // A line above 0 is the position of a text mistake and replaces the JSON pointer as the place.
    // Its words come from the card table, which holds place.line-column.
    if (error.line > 0) {
        place = holidays::HolidaySentence("place.line-column", {std::to_string(error.line), std::to_string(error.column)},
                                          [](std::string_view k) { return std::string(CardWord(k)); });
    }
    const std::string sentence = ProblemText(error);
    return place.empty() ? sentence : SaidOf(place, sentence);
}

std::string FromCardErrorText(const FromCardError& error) {
    const auto name = [](const std::optional<CardFileId>& id) {
        return id ? CardFileName(id->kind, id->program) : std::string();
    };
    const std::string day =
        error.day ? DateText({static_cast<std::uint8_t>(error.day->month), static_cast<std::uint8_t>(error.day->day)})
                  : std::string();
    if (error.problem == "from-card.plan") return PlanSentence(error.problem, {error.plan ? PlanErrorText(*error.plan) : ""});
    if (error.problem == "from-card.not-read") {
        // Only the causes busy and unreadable are reported as an unreadable file; every other
        // cause is reported as a damaged file.
        const bool damaged = error.cause != "busy" && error.cause != "unreadable";
        return PlanSentence(error.problem,
                            {name(error.file), FindingSentence(damaged ? "damaged-file" : "unreadable-file", error.cause)});
    }
    if (error.problem == "from-card.two-lists") return PlanSentence(error.problem, {name(error.file), name(error.other), day});
    if (error.problem == "from-card.differs") return PlanSentence(error.problem, {day});
    // Any other problem names the file and the timer number, each left empty when the error lacks
    // it.
    return PlanSentence(error.problem, {name(error.file), error.timer ? std::to_string(*error.timer) : std::string()});
}

std::string KindName(const Plan& plan, const DayKind& kind) {
    return PlanSentence("kind.name", {KindOf(plan, kind), kind.timetable ? *kind.timetable : Word("kind.silent")});
}

}  // namespace core::plan
