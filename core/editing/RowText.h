#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/card/CardFiles.h"
#include "core/schedule/ScheduleFile.h"

namespace core {

// Rows of a draft as tab-separated text, one timer a line, for a spreadsheet and back. The
// columns are the table's, in its order: mode, start, end, weekdays (general programs only),
// zones, power, channel, medium, play mode, loop mode, music files; each written with the words
// of core/text (CardWord), music files separated by "|".
std::string RowsToTabText(std::span<const TimerData> rows, CardFileKind kind);

struct RowTextError {
    std::size_t line = 0;    // from 1
    std::size_t column = 0;  // from 1; 0 for the whole line
    bool operator==(const RowTextError&) const = default;
};

// Reads such text back: a line may stop after any column, the ones missing taking the values of
// NewRow(kind); a time may be HH:MM or HH:MM:SS; a header line of column names is skipped; blank
// lines are skipped. Every bad field is an error; text with any error gives no rows.
struct RowsFromText {
    std::vector<TimerData> rows;
    std::vector<RowTextError> errors;
};
RowsFromText RowsFromTabText(std::string_view text, CardFileKind kind);

}  // namespace core
