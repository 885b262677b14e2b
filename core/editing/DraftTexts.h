#pragma once

#include <span>
#include <string>

#include "core/editing/ProgramDraft.h"
#include "core/editing/RowText.h"
#include "core/editing/Timetable.h"
#include "core/text/Translate.h"

namespace core {

// The sentences of the bulk editor, in Chinese (UTF-8), marked for translation under the context
// "Draft": the window translates them, the command line prints them as they are. A sentence
// about rows has %1 where the rows go (RowNumbersText); one about a line of a timetable has %1
// where its line number goes.
const char* DraftProblemTemplate(DraftProblem problem);
const char* TimetableProblemTemplate(TimetableProblem problem);

// "3, 5, 12": rows from 0 written from 1, as the table numbers them; the same in every language.
std::string RowNumbersText(std::span<const std::size_t> rows);

// The untranslated sentences, as the command line prints them.
std::string DraftRefusalText(const DraftRefusal& refusal);
std::string TimetableErrorText(const TimetableError& error);

// "预备铃", "上课铃", "下课铃".
const char* BellKindName(BellKind kind);
// Why a bell of a timetable does not ring: %1 its period, %2 its kind, %3 its time, %4 the other
// period, %5 the other period's bell that rings instead (when one does).
const char* DroppedBellTemplate(const DroppedBell& bell);
// The same filled, naming the periods as the timetable does:
// "第二节的下课铃（09:40:00）不响：课间操的上课铃在同一时间响。".
std::string DroppedBellText(const DroppedBell& bell, std::span<const Period> periods);

// A bad field of pasted rows: %1 where its line number goes, %2 its column's (from 1); a whole
// line (column 0) has only %1.
const char* RowTextErrorTemplate(const RowTextError& error);
std::string RowTextErrorText(const RowTextError& error);

}  // namespace core
