#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/card/Card.h"
#include "core/plan/PlanCompiler.h"
#include "core/plan/PlanDocument.h"

namespace core::plan {

// Why a card cannot be written as a plan; `problem` is a key of PlanWord ("from-card.<...>").
struct FromCardError {
    std::string problem;
    std::optional<CardFileId> file{};   // the file it is about
    std::optional<int> timer{};         // its timer, counted from 1 as the page shows it
    std::optional<MonthDay> day{};      // the day it is about
    std::optional<CardFileId> other{};  // the other date list holding `day`
    std::optional<PlanError> plan{};    // the plan's own mistake, when the plan made of the card has one
    std::string cause{};  // of a file not read: its damage rule ("wrong-magic"), "busy" or "unreadable"
};

// A plan that compiles to what the card rings on every day of `year`: the music timers of the
// general program `general` become bells and periods without names, the days of each date list
// an entry of `days`, and one power timer around each day's bells the amplifier. The plan is
// compiled and compared with the card day by day before it is given: `text` is the plan (UTF-8
// JSON, as docs/plan.md writes it) only when every day rings the same; `error` otherwise.
struct PlanOfCard {
    std::string text;
    std::optional<FromCardError> error;
};
PlanOfCard PlanFromCard(const Card& card, int general, int year);

// What rings on `day` of `year`, as the player reads the card: the timers of the special program
// whose list holds the day, or those of general program `general` that run on its weekday;
// without their weekdays, in time order. A day two lists hold is the first list's.
std::vector<TimerData> CardRingsOn(const Card& card, int general, int year, MonthDay day);
// The same of a compiled plan.
std::vector<TimerData> CompiledRingsOn(const CompiledPlan& compiled, int year, MonthDay day);

}  // namespace core::plan
