/*
 * Answers the program's dialogs from queues that a test fills beforehand, and records what the
 * program showed. Each Answer or Cancel call adds to the back of its kind's queue, and the
 * matching dialog call takes from the front, so the answers of each kind are used in the order
 * they were queued. A dialog opened with its queue empty fails the running test and reads as a
 * cancel: an empty optional, an empty list, Cancel or false. Messages, file errors, titles,
 * questions and counts are kept for the test to read.
 */
#include "tests/support/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include "core/text/FileErrorText.h"

namespace testing_support {

void ScriptedDialogs::AnswerFolder(const QString& path) { m_folderAnswers.emplace_back(path); }

// Queues an empty answer, which the folder browser returns as a cancel without failing the test.
void ScriptedDialogs::CancelFolder() { m_folderAnswers.emplace_back(std::nullopt); }

void ScriptedDialogs::AnswerMusicFiles(const QStringList& files) { m_musicAnswers.push_back(files); }

// Each recorded error is turned into text with core::FileErrorText only when this is called.
QStringList ScriptedDialogs::FileErrorTexts() const {
    QStringList texts;
    for (const auto& error : m_fileErrors) {
        texts << QString::fromStdString(core::FileErrorText(error));
    }
    return texts;
}

// Empties what was shown and zeroes the counters. The queued answers, the music chooser's first
// folders and the offered texts are left as they are.
void ScriptedDialogs::ClearShown() {
    m_messages.clear();
    m_fileErrors.clear();
    m_saveFileTitles.clear();
    m_questions.clear();
    m_folderRequests = m_musicRequests = m_aboutBoxes = 0;
}

void ScriptedDialogs::ShowMessage(QWidget*, const QString& text) { m_messages << text; }

void ScriptedDialogs::ShowFileError(QWidget*, const core::FileError& error) { m_fileErrors.push_back(error); }

namespace {

// Takes the first of `answers`; none queued fails the running test and reads as a cancel.
std::optional<QString> TakePathAnswer(std::deque<std::optional<QString>>& answers, const char* question) {
    if (answers.empty()) {
        ADD_FAILURE() << question << " opened with no answer queued";
        return std::nullopt;
    }
    // Built from the front's parts: g++ 12 warns falsely when an optional<QString> is copied.
    const bool cancelled = !answers.front().has_value();
    // A cancel gives an empty string here, but that value is never returned.
    const QString path = answers.front().value_or(QString());
    answers.pop_front();
    if (cancelled) return std::nullopt;
    return path;
}

}  // namespace

std::optional<QString> ScriptedDialogs::BrowseForFolder(QWidget*) {
    ++m_folderRequests;
    return TakePathAnswer(m_folderAnswers, "folder browser");
}

void ScriptedDialogs::AnswerSaveFile(std::optional<QString> path) {
    m_saveFileAnswers.push_back(std::move(path));
}

// The title is recorded even when no answer is queued.
std::optional<QString> ScriptedDialogs::AskSaveFile(QWidget*, const QString& title, const QString&) {
    m_saveFileTitles << title;
    return TakePathAnswer(m_saveFileAnswers, "save-file question");
}

QStringList ScriptedDialogs::ChooseMusicFiles(QWidget*, const QString& firstFolder) {
    m_musicFirstFolders << firstFolder;
    ++m_musicRequests;
    // Unlike the path questions, an empty list is returned for a missing answer, and the test
    // fails.
    if (m_musicAnswers.empty()) {
        ADD_FAILURE() << "music chooser opened with no answer queued";
        return {};
    }
    QStringList answer = m_musicAnswers.front();
    m_musicAnswers.pop_front();
    return answer;
}

void ScriptedDialogs::ShowAbout(QWidget*) { ++m_aboutBoxes; }

void ScriptedDialogs::AnswerOpenFile(std::optional<QString> path) { m_openFileAnswers.push_back(std::move(path)); }

std::optional<QString> ScriptedDialogs::AskOpenFile(QWidget*, const QString&, const QString&) {
    return TakePathAnswer(m_openFileAnswers, "open-file question");
}

void ScriptedDialogs::AnswerText(std::optional<QString> text) { m_textAnswers.push_back(std::move(text)); }

// Takes its answer through the same helper as the path questions; the initial text offered is
// recorded first.
std::optional<QString> ScriptedDialogs::AskText(QWidget*, const QString&, const QString&, const QString& initial) {
    m_textsOffered << initial;
    return TakePathAnswer(m_textAnswers, "text question");
}

void ScriptedDialogs::AnswerUnsaved(UnsavedChoice choice) { m_unsavedAnswers.push_back(choice); }

ui::Dialogs::UnsavedChoice ScriptedDialogs::AskUnsaved(QWidget*, const QString& text) {
    m_questions << text;
    // With no answer queued, the test fails and the question reads as Cancel.
    if (m_unsavedAnswers.empty()) {
        ADD_FAILURE() << "question about unsaved changes asked with no answer queued: " << text.toStdString();
        return UnsavedChoice::Cancel;
    }
    const UnsavedChoice choice = m_unsavedAnswers.front();
    m_unsavedAnswers.pop_front();
    return choice;
}

void ScriptedDialogs::AnswerConfirm(bool yes) { m_confirmAnswers.push_back(yes); }

bool ScriptedDialogs::Confirm(QWidget*, const QString& text) {
    m_questions << text;
    // With no answer queued, the test fails and the question reads as no.
    if (m_confirmAnswers.empty()) {
        ADD_FAILURE() << "yes/no question asked with no answer queued: " << text.toStdString();
        return false;
    }
    const bool yes = m_confirmAnswers.front();
    m_confirmAnswers.pop_front();
    return yes;
}

}  // namespace testing_support
