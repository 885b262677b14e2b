#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/plan/PlanDocument.h"
#include "core/plan/PlanFromCard.h"

namespace core::plan {

// PlanWord(key) with each "%<n>" replaced by values[n - 1].
std::string PlanSentence(std::string_view key, std::initializer_list<std::string> values);

// A mistake of a plan in one sentence, its place first: "/timetables/夏季/periods/3/end：结束时间早于开始时间。",
// "第 3 行第 9 列：不是有效的JSON。"; the problems a plan shares with the card document in
// the document's words.
std::string PlanErrorText(const PlanError& error);

// Why a card cannot be written as a plan, in one sentence naming its files, timer and day.
std::string FromCardErrorText(const FromCardError& error);

}  // namespace core::plan
