#pragma once

#include <QAbstractTableModel>
#include <cstddef>
#include <functional>

#include "core/editing/ProgramDraft.h"
#include "pages/bulk/DraftColumns.h"

namespace pages {

// The rows of a program draft as a table. It reads the draft in place (no row is copied) and
// changes nothing itself: an edited cell becomes a RowSettings handed to the setter, which runs
// it through the draft and says whether the draft took it.
class DraftTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using Setter = std::function<bool(std::size_t row, const core::RowSettings& settings)>;

    using QAbstractTableModel::QAbstractTableModel;

    // Shows `draft` (nullptr: nothing); it must outlive the model's showing it.
    void SetDraft(const core::ProgramDraft* draft);
    void SetSetter(Setter setter) { m_setter = std::move(setter); }
    // The draft's rows changed: shown afresh.
    void Refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant Text(std::size_t row, DraftColumn column) const;
    QVariant Value(std::size_t row, DraftColumn column) const;
    bool Editable(const QModelIndex& index) const;

    const core::ProgramDraft* m_draft = nullptr;
    int m_shownRows = 0;
    Setter m_setter;
};

}  // namespace pages
