/*
 * Runs each bulk-editing question as a modal dialog and turns the answer into a value, giving
 * std::nullopt whenever the dialog is cancelled. Shift, music and target program share
 * SmallDialog, which reparents the given control into a plain dialog. Settings and bells use their
 * own dialog classes, and their result is read only after acceptance.
 */
#include "pages/bulk/SystemBulkDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "pages/bulk/BulkIds.h"
#include "pages/bulk/BulkTexts.h"
#include "pages/bulk/DialogButtons.h"
#include "pages/bulk/MusicListEditor.h"
#include "pages/bulk/ProgramChoices.h"
#include "pages/bulk/SettingsDialog.h"
#include "pages/bulk/TimetableDialog.h"
#include "pages/overview/TaggedControl.h"

namespace pages {

using namespace bulk_ids;

namespace {


// A small dialog: a title, a line of text, one control, 确定 and 取消.
struct SmallDialog {
    // Callers create the control without a parent; reparenting it into the dialog, which
    // SmallDialog holds by value, frees the control when SmallDialog goes out of scope.
    SmallDialog(QWidget* owner, const QString& title, const QString& text, QWidget* control)
        : dialog(owner), layout(new QVBoxLayout(&dialog)) {
        dialog.setWindowTitle(title);
        layout->addWidget(new QLabel(text, &dialog));
        control->setParent(&dialog);
        layout->addWidget(control);
        AddDialogButtons(dialog, *layout);
    }
    bool Run() { return dialog.exec() == QDialog::Accepted; }

    QDialog dialog;
    QVBoxLayout* layout;
};

}  // namespace

std::optional<int> SystemBulkDialogs::AskShiftMinutes(QWidget* owner) {
    auto* minutes = Tagged(new QSpinBox, kShiftMinutes);
    // The shift stays under one full day either way: -1439 to 1439 minutes.
    minutes->setRange(-24 * 60 + 1, 24 * 60 - 1);
    minutes->setSuffix(QCoreApplication::translate("Bulk", " 分钟"));
    SmallDialog dialog(owner, QCoreApplication::translate("Bulk", "平移"), QCoreApplication::translate("Bulk", "开始和结束时间移动（负数为提前）："), minutes);
    if (!dialog.Run()) return std::nullopt;
    // The spin box is still alive here because its owner, SmallDialog, is destroyed only when the
    // function returns.
    return minutes->value();
}

std::optional<core::RowSettings> SystemBulkDialogs::AskSettings(QWidget* owner, core::CardFileKind kind) {
    SettingsDialog dialog(m_dialogs, kind, owner);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Settings();
}

std::optional<GeneratedBells> SystemBulkDialogs::AskBells(QWidget* owner, core::CardFileKind kind) {
    TimetableDialog dialog(m_dialogs, m_fs, kind, owner);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Result();
}

std::optional<std::vector<std::u16string>> SystemBulkDialogs::EditMusic(QWidget* owner,
                                                                       const std::vector<std::u16string>& names) {
    auto* editor = new MusicListEditor(m_dialogs);
    QStringList shown;
    for (const auto& name : names) shown << QString::fromStdU16String(name);
    editor->SetNames(shown);
    SmallDialog dialog(owner, QCoreApplication::translate("Bulk", "音乐文件"), QCoreApplication::translate("Bulk", "按播放顺序："), editor);
    if (!dialog.Run()) return std::nullopt;
    std::vector<std::u16string> edited;
    for (const QString& name : editor->Names()) edited.push_back(name.toStdU16String());
    return edited;
}

std::optional<core::CardFileId> SystemBulkDialogs::AskTargetProgram(QWidget* owner, core::CardFileId current) {
    auto* programs = Tagged(new QComboBox, kTargetProgram);
    std::vector<core::CardFileId> targets;
    for (const core::CardFileId& file : EditablePrograms()) {
        // The current program is left out; list items and targets are filled together, so their
        // positions stay aligned.
        if (file == current) continue;
        targets.push_back(file);
        programs->addItem(ProgramChoiceText(file));
    }
    SmallDialog dialog(owner, QCoreApplication::translate("Bulk", "复制到程序"), QCoreApplication::translate("Bulk", "把选中的行复制到："), programs);
    // Cancel, or an empty list with index -1, gives no target.
    if (!dialog.Run() || programs->currentIndex() < 0) return std::nullopt;
    // targets[i] is the program shown at list index i; e.g. when current is the first general
    // program, index 0 is the second one.
    return targets[static_cast<std::size_t>(programs->currentIndex())];
}

}  // namespace pages
