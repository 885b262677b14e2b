#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/card/CardFiles.h"
#include "core/editing/ProgramDraft.h"
#include "core/schedule/ScheduleFile.h"

class QWidget;

namespace pages {

// The timers a timetable gave and whether they take the place of the program's rows ("替换")
// or come after them ("追加").
struct GeneratedBells {
    std::vector<core::TimerData> rows;
    bool replace = true;
};

// The dialogs of the bulk editing tab that wait for a person. The tab reaches them only
// through this interface, so tests can script the answers. Each gives nothing when cancelled.
class BulkDialogs {
public:
    virtual ~BulkDialogs() = default;

    // "平移": minutes to move the rows by, negative for earlier.
    virtual std::optional<int> AskShiftMinutes(QWidget* owner) = 0;
    // "批量设置": the fields ticked, with their values, for rows of a program of `kind`.
    virtual std::optional<core::RowSettings> AskSettings(QWidget* owner, core::CardFileKind kind) = 0;
    // "由作息表生成": the timers of a timetable's bells, for a program of `kind`.
    virtual std::optional<GeneratedBells> AskBells(QWidget* owner, core::CardFileKind kind) = 0;
    // A row's music files, in play order, edited.
    virtual std::optional<std::vector<std::u16string>> EditMusic(QWidget* owner,
                                                                 const std::vector<std::u16string>& names) = 0;
    // "复制到程序": the program to copy rows into, other than `current`.
    virtual std::optional<core::CardFileId> AskTargetProgram(QWidget* owner, core::CardFileId current) = 0;
};

}  // namespace pages
