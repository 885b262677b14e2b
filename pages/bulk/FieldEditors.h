#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "pages/bulk/DraftColumns.h"
#include "ui/Dialogs.h"

class QWidget;

namespace pages {

// The control that edits a field of a row, the same in a cell and in a dialog: a time typed
// with or without colons, a list, a check list, or (music, only where `dialogs` is given) a music list.
// nullptr for a column no control edits.
QWidget* MakeFieldEditor(DraftColumn column, QWidget* parent, ui::Dialogs* dialogs = nullptr);
// The value it holds, as the table model's edit role gives it; none while it holds no value
// (a text that is no time).
QVariant FieldEditorValue(QWidget* editor);
// Why the editor holds no value, in words for the person who typed it; nothing when it holds one.
std::optional<QString> FieldEditorRefusal(QWidget* editor);
void SetFieldEditorValue(QWidget* editor, const QVariant& value);

}  // namespace pages
