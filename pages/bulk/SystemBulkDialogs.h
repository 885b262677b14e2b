#pragma once

#include "core/fs/FileSystem.h"
#include "pages/bulk/BulkDialogs.h"
#include "ui/Dialogs.h"

namespace pages {

// The real dialogs of the bulk editing tab, run modally. Their own questions (a file chooser,
// an error box) go through `dialogs`; a timetable file is read through `fs`.
class SystemBulkDialogs final : public BulkDialogs {
public:
    SystemBulkDialogs(ui::Dialogs& dialogs, core::FileSystem& fs) : m_dialogs(dialogs), m_fs(fs) {}

    std::optional<int> AskShiftMinutes(QWidget* owner) override;
    std::optional<core::RowSettings> AskSettings(QWidget* owner, core::CardFileKind kind) override;
    std::optional<GeneratedBells> AskBells(QWidget* owner, core::CardFileKind kind) override;
    std::optional<std::vector<std::u16string>> EditMusic(QWidget* owner,
                                                         const std::vector<std::u16string>& names) override;
    std::optional<core::CardFileId> AskTargetProgram(QWidget* owner, core::CardFileId current) override;

private:
    ui::Dialogs& m_dialogs;
    core::FileSystem& m_fs;
};

}  // namespace pages
