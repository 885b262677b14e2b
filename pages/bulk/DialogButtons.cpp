/*
 * Puts an OK and a Cancel button, with the tab's own captions, at the foot of a bulk dialog and
 * wires them to accept and reject, so the dialog's exec result tells which one was pressed.
 */
#include "pages/bulk/DialogButtons.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace pages {

void AddDialogButtons(QDialog& dialog, QBoxLayout& layout, const QString& okText) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // An empty okText falls back to the translated 确定.
    buttons->button(QDialogButtonBox::Ok)
        ->setText(okText.isEmpty() ? QCoreApplication::translate("Bulk", "确定") : okText);
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("Bulk", "取消"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
}

}  // namespace pages
