#include "ScriptedBulkDialogs.h"

#include <gtest/gtest.h>

namespace bulktest {

namespace {

template <class T>
T TakeAnswer(std::deque<T>& answers, const char* question) {
    if (answers.empty()) {
        ADD_FAILURE() << question << " asked with no answer queued";
        return T{};
    }
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

std::optional<int> ScriptedBulkDialogs::AskShiftMinutes(QWidget*) { return TakeAnswer(m_shifts, "shift"); }

std::optional<core::RowSettings> ScriptedBulkDialogs::AskSettings(QWidget*, core::CardFileKind) {
    return TakeAnswer(m_settings, "bulk settings");
}

std::optional<pages::GeneratedBells> ScriptedBulkDialogs::AskBells(QWidget* owner, core::CardFileKind kind) {
    const TimetableFiller fill = TakeAnswer(m_bells, "timetable");
    if (!fill) return std::nullopt;
    pages::TimetableDialog dialog(m_dialogs, m_fs, kind, owner);
    fill(dialog);
    dialog.accept();
    m_timetableErrors = dialog.Errors();
    return dialog.Result();
}

std::optional<std::vector<std::u16string>> ScriptedBulkDialogs::EditMusic(QWidget*,
                                                                         const std::vector<std::u16string>&) {
    return TakeAnswer(m_music, "music list");
}

std::optional<core::CardFileId> ScriptedBulkDialogs::AskTargetProgram(QWidget*, core::CardFileId) {
    return TakeAnswer(m_targets, "target program");
}

}  // namespace bulktest
