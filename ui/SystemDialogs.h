/*
 * Declares the on-screen Dialogs implementation. It holds the words given at construction and the
 * folder the music chooser last ended in. That folder lasts as long as the object, so one instance
 * should be kept and reused for the folder to carry over between calls.
 */
#pragma once

#include "ui/DialogBoxes.h"
#include "ui/Dialogs.h"

namespace ui {

// The real dialogs, run modally on screen with the application's words.
class SystemDialogs final : public Dialogs {
public:
    // The texts are moved in and stay fixed for the object's life.
    explicit SystemDialogs(DialogTexts texts) : m_texts(std::move(texts)) {}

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
    // Captions, titles, filter and button words that every method in the .cpp reads.
    DialogTexts m_texts;
    QString m_lastMusicFolder;  // where the music chooser last ended; empty before
};

}  // namespace ui
