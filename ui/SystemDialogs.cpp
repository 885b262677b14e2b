/*
 * Implements Dialogs by running each dialog modally with exec() and turning its result into the
 * interface's answer: nullopt or an empty list for a cancel, an enum for the unsaved question and
 * a bool for the confirmation. Captions, titles and button words come from m_texts. The boxes are
 * built by the DialogBoxes helpers, while the save, open and text questions use Qt's static
 * functions. Returned paths use the platform's separators. Only the music chooser keeps state:
 * each call reads and then rewrites m_lastMusicFolder.
 */
#include "ui/SystemDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

// Keeps the chooser's order and only swaps separators, so on Windows "C:/Music/a.mp3" becomes
// "C:\Music\a.mp3"; elsewhere paths come back unchanged.
QStringList NativePaths(const QStringList& paths) {
    QStringList native;
    for (const QString& path : paths) native << QDir::toNativeSeparators(path);
    return native;
}

}  // namespace

void SystemDialogs::ShowMessage(QWidget* owner, const QString& text) {
    MakeMessageBox(owner, m_texts.messageCaption, text)->exec();
}

void SystemDialogs::ShowFileError(QWidget* owner, const core::FileError& error) {
    MakeFileErrorBox(owner, m_texts.errorCaption, error)->exec();
}

std::optional<QString> SystemDialogs::BrowseForFolder(QWidget* owner) {
    const auto dialog = MakeFolderDialog(owner, m_texts.folderTitle);
    // An accepted dialog with no selection counts as a cancel, which also keeps constFirst below
    // from running on an empty list.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(dialog->selectedFiles().constFirst());
}

QStringList SystemDialogs::ChooseMusicFiles(QWidget* owner, const QString& firstFolder) {
    const auto dialog = MakeFilesDialog(owner, m_texts.filesTitle, m_texts.filesFilter);
    // The first call starts in firstFolder; later calls start where the last one ended. If both
    // are empty, setDirectory is skipped and the dialog picks its own start.
    const QString start = m_lastMusicFolder.isEmpty() ? firstFolder : m_lastMusicFolder;
    if (!start.isEmpty()) dialog->setDirectory(start);
    // The result is stored before the folder is read, because the folder is saved whether or not
    // the person accepted.
    const bool chosen = dialog->exec() == QDialog::Accepted;
    // Where the person went is kept even when they cancelled there, as the platform's chooser does.
    m_lastMusicFolder = dialog->directory().absolutePath();
    if (!chosen) return {};
    return NativePaths(dialog->selectedFiles());
}

void SystemDialogs::ShowAbout(QWidget* owner) {
    MakeAboutBox(owner, m_texts.aboutCaption, m_texts.aboutText)->exec();
}

std::optional<QString> SystemDialogs::AskSaveFile(QWidget* owner, const QString& title,
                                                  const QString& filter) {
    // Qt returns an empty path on cancel, which becomes nullopt here.
    const QString path = QFileDialog::getSaveFileName(owner, title, QString(), filter);
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(path);
}

std::optional<QString> SystemDialogs::AskText(QWidget* owner, const QString& title, const QString& label,
                                              const QString& initial) {
    bool ok = false;
    // ok separates a cancel from an accepted empty line: accepting with nothing typed returns an
    // empty string, not nullopt.
    const QString text = QInputDialog::getText(owner, title, label, QLineEdit::Normal, initial, &ok);
    if (!ok) return std::nullopt;
    return text;
}

std::optional<QString> SystemDialogs::AskOpenFile(QWidget* owner, const QString& title,
                                                  const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(owner, title, QString(), filter);
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(path);
}

Dialogs::UnsavedChoice SystemDialogs::AskUnsaved(QWidget* owner, const QString& text) {
    const auto box = MakeMessageBox(owner, m_texts.messageCaption, text);
    box->setIcon(QMessageBox::Question);
    box->setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // button() finds only buttons already added, so setStandardButtons must come first or these
    // calls would get null.
    box->button(QMessageBox::Save)->setText(m_texts.saveButton);
    box->button(QMessageBox::Discard)->setText(m_texts.discardButton);
    box->button(QMessageBox::Cancel)->setText(m_texts.cancelButton);
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    // Any result other than Save or Discard, such as Esc or closing the box, maps to Cancel.
    switch (box->exec()) {
    case QMessageBox::Save: return UnsavedChoice::Save;
    case QMessageBox::Discard: return UnsavedChoice::Discard;
    default: return UnsavedChoice::Cancel;
    }
}

bool SystemDialogs::Confirm(QWidget* owner, const QString& text) {
    const auto box = MakeMessageBox(owner, m_texts.messageCaption, text);
    box->setIcon(QMessageBox::Warning);
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->button(QMessageBox::Yes)->setText(m_texts.yesButton);
    box->button(QMessageBox::No)->setText(m_texts.noButton);
    // Both Enter and Esc land on No, so only an explicit "yes" click returns true.
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    return box->exec() == QMessageBox::Yes;
}

}  // namespace ui
