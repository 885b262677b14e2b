#include "pages/bulk/DraftCellDelegate.h"

#include "pages/bulk/FieldEditors.h"

namespace pages {

QWidget* DraftCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const {
    return MakeFieldEditor(static_cast<DraftColumn>(index.column()), parent);
}

void DraftCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    SetFieldEditorValue(editor, index.data(Qt::EditRole));
}

void DraftCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    const QVariant value = FieldEditorValue(editor);
    // An editor left as it was makes no step to undo.
    if (!value.isValid() || value == index.data(Qt::EditRole)) return;
    model->setData(index, value, Qt::EditRole);
}

}  // namespace pages
