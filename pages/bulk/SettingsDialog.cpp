/*
 * Builds one row per editable field: a check box beside that field's editor, with the editor
 * disabled until its box is ticked. done keeps the dialog open while a ticked editor holds no
 * value. Settings gathers only the ticked fields into one RowSettings.
 */
#include "pages/bulk/SettingsDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>

#include "pages/bulk/BulkIds.h"
#include "pages/bulk/DialogButtons.h"
#include "pages/bulk/FieldEditors.h"
#include "pages/overview/TaggedControl.h"

namespace pages {

using namespace bulk_ids;

SettingsDialog::SettingsDialog(ui::Dialogs& dialogs, core::CardFileKind kind, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs) {
    setWindowTitle(QCoreApplication::translate("Bulk", "批量设置"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    // Starts at Mode, leaving out the number; c also offsets each field's test tags, so tags stay
    // fixed by column.
    for (int c = static_cast<int>(DraftColumn::Mode); c < kDraftColumnCount; ++c) {
        const auto column = static_cast<DraftColumn>(c);
        // Weekdays are offered on general programs only.
        if (column == DraftColumn::Weekdays && kind != core::CardFileKind::GeneralSchedule) continue;
        QWidget* editor = MakeFieldEditor(column, this, &dialogs);
        if (!editor) continue;
        auto* check = Tagged(new QCheckBox(DraftColumnCaption(column), this), kSettingsFirstCheck + c);
        Tagged(editor, kSettingsFirstValue + c);
        editor->setEnabled(false);
        connect(check, &QCheckBox::toggled, editor, &QWidget::setEnabled);
        // The grid row counts only the fields actually added, so skipped columns leave no empty
        // rows.
        const int row = static_cast<int>(m_fields.size());
        grid->addWidget(check, row, 0, Qt::AlignTop);
        grid->addWidget(editor, row, 1);
        m_fields.push_back({column, check, editor});
    }
    AddDialogButtons(*this, *layout);
}

void SettingsDialog::done(int result) {
    if (result == QDialog::Accepted) {
        for (const Field& field : m_fields) {
            if (!field.check->isChecked()) continue;
            // The first ticked field holding no value is reported and focused; returning without
            // the base call keeps the dialog open.
            if (const std::optional<QString> refusal = FieldEditorRefusal(field.editor)) {
                m_dialogs.ShowMessage(this, *refusal);
                field.editor->setFocus();
                return;
            }
        }
    }
    QDialog::done(result);
}

core::RowSettings SettingsDialog::Settings() const {
    core::RowSettings settings;
    for (const Field& field : m_fields) {
        // A ticked field's value goes through the same PutSetting as a cell edit; its false answer
        // is ignored here.
        if (field.check->isChecked()) PutSetting(field.column, FieldEditorValue(field.editor), settings);
    }
    return settings;
}

QCheckBox* SettingsDialog::Check(DraftColumn column) const {
    for (const Field& field : m_fields) {
        if (field.column == column) return field.check;
    }
    return nullptr;
}

QWidget* SettingsDialog::Editor(DraftColumn column) const {
    for (const Field& field : m_fields) {
        if (field.column == column) return field.editor;
    }
    return nullptr;
}

}  // namespace pages
