#pragma once

#include <QDialog>
#include <vector>

#include "core/card/CardFiles.h"
#include "core/editing/ProgramDraft.h"
#include "pages/bulk/DraftColumns.h"
#include "ui/Dialogs.h"

class QCheckBox;

namespace pages {

// "批量设置": a check box for each field of a row and its control; the ticked fields are set on
// every chosen row.
class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    SettingsDialog(ui::Dialogs& dialogs, core::CardFileKind kind, QWidget* parent = nullptr);

    // The ticked fields with their values.
    core::RowSettings Settings() const;
    // 确定 with a ticked field that holds no value (a text that is no time) says so and stays open.
    void done(int result) override;

    // For tests: the check box and the control of a field; nullptr when the dialog has none.
    QCheckBox* Check(DraftColumn column) const;
    QWidget* Editor(DraftColumn column) const;

private:
    struct Field {
        DraftColumn column;
        QCheckBox* check;
        QWidget* editor;
    };
    ui::Dialogs& m_dialogs;
    std::vector<Field> m_fields;
};

}  // namespace pages
