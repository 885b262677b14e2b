#pragma once

#include <QStyledItemDelegate>

namespace pages {

// The editors in the cells of the bulk editing table: a typed time, a list for mode, channel,
// medium, play and loop mode, a check list for weekdays, zones and power outputs. A value is
// handed to the model only when it changed; an editor that holds no value (a text that is no
// time) changes nothing and says why.
class DraftCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // At least as wide as the editor needs to show its whole value, however narrow the column.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    // What was typed was refused, in words.
    void Refused(const QString& message) const;
};

}  // namespace pages
