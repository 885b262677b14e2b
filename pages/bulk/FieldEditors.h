#pragma once

#include <QVariant>

#include "pages/bulk/DraftColumns.h"
#include "ui/Dialogs.h"

class QWidget;

namespace pages {

// The control that edits a field of a row, the same in a cell and in a dialog: a time with
// seconds, a list, a check list, or (music, only where `dialogs` is given) a music list.
// nullptr for a column no control edits.
QWidget* MakeFieldEditor(DraftColumn column, QWidget* parent, ui::Dialogs* dialogs = nullptr);
// The value it holds, as the table model's edit role gives it.
QVariant FieldEditorValue(QWidget* editor);
void SetFieldEditorValue(QWidget* editor, const QVariant& value);

}  // namespace pages
