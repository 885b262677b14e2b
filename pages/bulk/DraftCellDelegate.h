#pragma once

#include <QStyledItemDelegate>

namespace pages {

// The editors in the cells of the bulk editing table: a time with seconds, a list for mode,
// channel, medium, play and loop mode, a check list for weekdays, zones and power outputs. A
// value is handed to the model only when it changed.
class DraftCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

}  // namespace pages
