#include "ScriptedBulkDialogs.h"

#include <gtest/gtest.h>

namespace bulktest {

namespace {

// Takes the first of `answers`; none queued fails the running test and reads as a cancel.
// Built from the front's parts: g++ 12 warns falsely when an optional of a vector is moved.
template <class T>
std::optional<T> TakeAnswer(std::deque<std::optional<T>>& answers, const char* question) {
    if (answers.empty()) {
        ADD_FAILURE() << question << " asked with no answer queued";
        return std::nullopt;
    }
    const bool cancelled = !answers.front().has_value();
    T value = cancelled ? T{} : std::move(*answers.front());
    answers.pop_front();
    if (cancelled) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ScriptedBulkDialogs::AskShiftMinutes(QWidget*) { return TakeAnswer(m_shifts, "shift"); }

std::optional<core::RowSettings> ScriptedBulkDialogs::AskSettings(QWidget*, core::CardFileKind) {
    return TakeAnswer(m_settings, "bulk settings");
}

std::optional<pages::GeneratedBells> ScriptedBulkDialogs::AskBells(QWidget* owner, core::CardFileKind kind) {
    if (m_bells.empty()) {
        ADD_FAILURE() << "timetable asked with no answer queued";
        return std::nullopt;
    }
    const TimetableFiller fill = m_bells.front();
    m_bells.pop_front();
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
