#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "core/card/CardFiles.h"
#include "core/editing/ProgramDraft.h"
#include "core/editing/RowText.h"
#include "core/editing/Timetable.h"

namespace pages {

// A text of the tab marked with QT_TRANSLATE_NOOP("Bulk", ...), in the window's language.
QString TranslatedBulk(const char* text);

// The sentences of the core's refusals as the window says them (context "Draft").
QString DraftRefusalMessage(const core::DraftRefusal& refusal);
QString TimetableErrorMessage(const core::TimetableError& error);
// The question before a shift whose chosen rows have `near` just outside them.
QString NearbyRowsQuestion(std::span<const core::TimerData> rows, std::span<const std::size_t> near);
QString DroppedBellMessage(const core::DroppedBell& bell, std::span<const core::Period> periods);
// A bad field of pasted rows, with its line and column.
QString RowTextErrorMessage(const core::RowTextError& error);
QStringList RowTextErrorMessages(const std::vector<core::RowTextError>& errors);

// A program as the program list names it, telling the two kinds apart: "普通 · 第一组程序",
// "特殊 · 第一组程序".
QString ProgramChoiceText(core::CardFileId file);

// The question before leaving a draft with changes, naming its program.
QString UnsavedQuestion(core::CardFileId file);

}  // namespace pages
