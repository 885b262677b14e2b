#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "ui/Dialogs.h"

namespace testing_support {

// Dialogs for tests: shows nothing, records what a page showed and answers the folder browser
// and the music chooser from queues the test fills beforehand. A question with no answer queued
// fails the running test and is answered as cancelled.
class ScriptedDialogs : public ui::Dialogs {
public:
    // The next folder browser returns `path`.
    void AnswerFolder(const QString& path);
    // The next folder browser is cancelled.
    void CancelFolder();
    // The next music chooser returns `files` (an empty list is a cancel).
    void AnswerMusicFiles(const QStringList& files);
    // The next save-file question returns `path`; nothing is a cancel.
    void AnswerSaveFile(std::optional<QString> path);

    // The next open-file question returns `path`; nothing is a cancel.
    void AnswerOpenFile(std::optional<QString> path);
    // The next line of text asked for is answered `text`; nothing is a cancel.
    void AnswerText(std::optional<QString> text);
    // The texts filled in when a line of text was asked for, in order.
    const QStringList& TextsOffered() const { return m_textsOffered; }
    // The next question about unsaved changes is answered `choice`.
    void AnswerUnsaved(UnsavedChoice choice);
    // The next yes/no question is answered `yes`.
    void AnswerConfirm(bool yes);

    // The texts of the questions about unsaved changes and of the yes/no questions, in order.
    const QStringList& Questions() const { return m_questions; }

    // Texts of the message boxes, in the order shown.
    const QStringList& Messages() const { return m_messages; }
    // The file errors shown, in order.
    const std::vector<core::FileError>& FileErrors() const { return m_fileErrors; }
    // Their texts as the error box shows them.
    QStringList FileErrorTexts() const;
    int FolderRequests() const { return m_folderRequests; }
    int MusicRequests() const { return m_musicRequests; }
    // The folder each music chooser was told to start in the first time, in order.
    const QStringList& MusicFirstFolders() const { return m_musicFirstFolders; }
    int AboutBoxesShown() const { return m_aboutBoxes; }
    // The titles of the save-file questions asked, in order.
    const QStringList& SaveFileTitles() const { return m_saveFileTitles; }
    // True when every queued answer has been asked for.
    bool AllAnswersUsed() const {
        return m_folderAnswers.empty() && m_musicAnswers.empty() && m_saveFileAnswers.empty() &&
               m_openFileAnswers.empty() && m_unsavedAnswers.empty() && m_confirmAnswers.empty() &&
               m_textAnswers.empty();
    }
    // Forgets what was shown (queued answers stay).
    void ClearShown();

    void ShowMessage(QWidget* owner, const QString& text) override;
    void ShowFileError(QWidget* owner, const core::FileError& error) override;
    std::optional<QString> BrowseForFolder(QWidget* owner) override;
    QStringList ChooseMusicFiles(QWidget* owner, const QString& firstFolder) override;
    void ShowAbout(QWidget* owner) override;
    std::optional<QString> AskSaveFile(QWidget* owner, const QString& title, const QString& filter) override;
    std::optional<QString> AskOpenFile(QWidget* owner, const QString& title, const QString& filter) override;
    std::optional<QString> AskText(QWidget* owner, const QString& title, const QString& label,
                                   const QString& initial) override;
    UnsavedChoice AskUnsaved(QWidget* owner, const QString& text) override;
    bool Confirm(QWidget* owner, const QString& text) override;

private:
    QStringList m_messages;
    std::vector<core::FileError> m_fileErrors;
    std::deque<std::optional<QString>> m_folderAnswers;
    std::deque<QStringList> m_musicAnswers;
    QStringList m_musicFirstFolders;
    std::deque<std::optional<QString>> m_saveFileAnswers;
    QStringList m_saveFileTitles;
    std::deque<std::optional<QString>> m_openFileAnswers;
    std::deque<UnsavedChoice> m_unsavedAnswers;
    std::deque<std::optional<QString>> m_textAnswers;
    QStringList m_textsOffered;
    std::deque<bool> m_confirmAnswers;
    QStringList m_questions;
    int m_folderRequests = 0;
    int m_musicRequests = 0;
    int m_aboutBoxes = 0;
};

}  // namespace testing_support
