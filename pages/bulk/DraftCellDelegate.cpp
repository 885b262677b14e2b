/*
 * Lets the cells of the bulk table be edited through the field editors. createEditor picks an
 * editor by column, setEditorData loads it from the edit role, and setModelData writes back only a
 * value that is valid and differs from the cell's. An unchanged cell therefore reaches the model
 * as no write at all.
 */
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
    // A refusing editor emits its words and leaves the model untouched, so the cell keeps its old
    // value.
    if (const std::optional<QString> refusal = FieldEditorRefusal(editor)) {
        emit Refused(*refusal);
        return;
    }
    const QVariant value = FieldEditorValue(editor);
    // An editor left as it was makes no step to undo.
    if (!value.isValid() || value == index.data(Qt::EditRole)) return;
    model->setData(index, value, Qt::EditRole);
}

void DraftCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    QRect area = editor->geometry();
    // The editor grows from the cell's rectangle, keeping its top-left corner: in a 40-pixel
    // column, an editor whose hint needs 120 pixels is made 120 wide.
    const QSize needed = editor->minimumSizeHint();
    area.setWidth(std::max(area.width(), needed.width()));
    area.setHeight(std::max(area.height(), needed.height()));
    editor->setGeometry(area);
}

}  // namespace pages
