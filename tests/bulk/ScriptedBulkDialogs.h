#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "core/fs/FileSystem.h"
#include "pages/bulk/BulkDialogs.h"
#include "pages/bulk/TimetableDialog.h"
#include "ui/Dialogs.h"

namespace bulktest {

// The bulk tab's dialogs for tests: each question takes the next answer queued for it; one
// with no answer queued fails the running test and reads as cancelled. The timetable question
// runs the real dialog, filled by the test, without showing it.
class ScriptedBulkDialogs : public pages::BulkDialogs {
public:
    using TimetableFiller = std::function<void(pages::TimetableDialog&)>;

    ScriptedBulkDialogs(ui::Dialogs& dialogs, core::FileSystem& fs) : m_dialogs(dialogs), m_fs(fs) {}

    void AnswerShift(std::optional<int> minutes) { m_shifts.push_back(minutes); }
    void AnswerSettings(std::optional<core::RowSettings> settings) { m_settings.push_back(std::move(settings)); }
    // The dialog is filled by `fill`, then "生成" is pressed; a dialog that does not close is
    // a cancel.
    void AnswerBells(TimetableFiller fill) { m_bells.push_back(std::move(fill)); }
    void AnswerMusic(std::optional<std::vector<std::u16string>> names) { m_music.push_back(std::move(names)); }
    void AnswerTarget(std::optional<core::CardFileId> target) { m_targets.push_back(target); }

    bool AllAnswersUsed() const {
        return m_shifts.empty() && m_settings.empty() && m_bells.empty() && m_music.empty() && m_targets.empty();
    }
    // The errors the last timetable dialog listed.
    const QStringList& TimetableErrors() const { return m_timetableErrors; }

    std::optional<int> AskShiftMinutes(QWidget* owner) override;
    std::optional<core::RowSettings> AskSettings(QWidget* owner, core::CardFileKind kind) override;
    std::optional<pages::GeneratedBells> AskBells(QWidget* owner, core::CardFileKind kind) override;
    std::optional<std::vector<std::u16string>> EditMusic(QWidget* owner,
                                                         const std::vector<std::u16string>& names) override;
    std::optional<core::CardFileId> AskTargetProgram(QWidget* owner, core::CardFileId current) override;

private:
    ui::Dialogs& m_dialogs;
    core::FileSystem& m_fs;
    std::deque<std::optional<int>> m_shifts;
    std::deque<std::optional<core::RowSettings>> m_settings;
    std::deque<TimetableFiller> m_bells;
    std::deque<std::optional<std::vector<std::u16string>>> m_music;
    std::deque<std::optional<core::CardFileId>> m_targets;
    QStringList m_timetableErrors;
};

}  // namespace bulktest
