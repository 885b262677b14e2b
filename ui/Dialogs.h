#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/fs/FileError.h"

class QWidget;

namespace ui {

// The dialogs that wait for a person. Pages reach them only through this interface, so tests
// can script the answers.
class Dialogs {
public:
    // The answers to the question about unsaved changes.
    enum class UnsavedChoice { Save, Discard, Cancel };

    virtual ~Dialogs() = default;

    // Message box captioned "信息提示框", OK only, no icon.
    virtual void ShowMessage(QWidget* owner, const QString& text) = 0;
    // Error box with a stop icon and OK, whose text names the cause and the file.
    virtual void ShowFileError(QWidget* owner, const core::FileError& error) = 0;
    // Folder browser titled "请选择文件夹：", file-system folders only. Nothing when cancelled.
    virtual std::optional<QString> BrowseForFolder(QWidget* owner) = 0;
    // Music file chooser titled "选择音乐文件", several files at once, starting in the folder the
    // last one ended in, or in `firstFolder` (the save folder: the music is on the card) the first
    // time. The chosen files as full paths in the order the chooser gives them; empty when
    // cancelled.
    virtual QStringList ChooseMusicFiles(QWidget* owner, const QString& firstFolder) = 0;
    // The modal about box.
    virtual void ShowAbout(QWidget* owner) = 0;
    // Save-file question titled `title`, offering the files `filter` names ("PDF 文件 (*.pdf)").
    // The chosen path; nothing when cancelled.
    virtual std::optional<QString> AskSaveFile(QWidget* owner, const QString& title,
                                               const QString& filter) = 0;
    // Open-file question titled `title`, one existing file of those `filter` names. The chosen
    // path; nothing when cancelled.
    virtual std::optional<QString> AskOpenFile(QWidget* owner, const QString& title,
                                               const QString& filter) = 0;
    // A line of text asked for under `title` beside `label`, `initial` filled in. The text;
    // nothing when cancelled.
    virtual std::optional<QString> AskText(QWidget* owner, const QString& title, const QString& label,
                                           const QString& initial) = 0;
    // Question box with `text` and "保存", "放弃", "取消"; closing it is a cancel.
    virtual UnsavedChoice AskUnsaved(QWidget* owner, const QString& text) = 0;
    // Question box with `text`, a warning icon, "是" and "否" (the default); true for "是".
    virtual bool Confirm(QWidget* owner, const QString& text) = 0;
};

}  // namespace ui
