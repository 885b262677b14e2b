/*
 * Presents a program draft's rows as a table for Qt views, reading the draft through a pointer and
 * never changing it. The row count the views were given is cached in m_shownRows. Refresh uses it
 * to tell a change in row count, which resets the model, from edits in place, which only emit
 * dataChanged. data answers display text through Text, editor values through Value, grey text for
 * fields the row's mode has no control for, and music names as a tooltip. setData turns an edited
 * value into RowSettings and leaves the change itself to the setter.
 */
#include "pages/bulk/DraftTableModel.h"

#include <QBrush>
#include <QPalette>
#include <QStringList>
#include <QTime>

#include "pages/overview/CardOverview.h"

namespace pages {

namespace {

// Column numbers map straight onto DraftColumn because the enum's order is the column order.
DraftColumn ColumnOf(const QModelIndex& index) { return static_cast<DraftColumn>(index.column()); }

}  // namespace

void DraftTableModel::SetDraft(const core::ProgramDraft* draft) {
    beginResetModel();
    m_draft = draft;
    // Cached so rowCount keeps answering the count the views were told about until the next reset.
    m_shownRows = draft ? static_cast<int>(draft->size()) : 0;
    endResetModel();
}

void DraftTableModel::Refresh() {
    const int rows = m_draft ? static_cast<int>(m_draft->size()) : 0;
    if (rows != m_shownRows) {
        // Rows came or went: the views start afresh (the selection is the page's to restore).
        SetDraft(m_draft);
        return;
    }
    // Same row count: every cell is reported at once, e.g. 3 rows give index(0, 0) through
    // index(2, kDraftColumnCount - 1).
    if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, kDraftColumnCount - 1));
}

int DraftTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_shownRows; }

int DraftTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kDraftColumnCount;
}

// Callers check that a draft is shown before asking. The answer depends on the row's mode and the
// draft's kind, so cells of one column can differ from row to row.
bool DraftTableModel::Editable(const QModelIndex& index) const {
    const auto& row = m_draft->rows()[static_cast<std::size_t>(index.row())];
    return ColumnEditable(ColumnOf(index), row.record.mode, m_draft->kind());
}

QVariant DraftTableModel::data(const QModelIndex& index, int role) const {
    // Rows past the count the views were told about give no data.
    if (!m_draft || !index.isValid() || index.row() >= m_shownRows) return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole: return Text(row, ColumnOf(index));
    case Qt::EditRole: return Value(row, ColumnOf(index));
    case Qt::ForegroundRole:
        // A field the row's mode has no control for is shown, greyed.
        if (ColumnOf(index) != DraftColumn::Number && !Editable(index))
            return QPalette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    case Qt::ToolTipRole:
        if (ColumnOf(index) == DraftColumn::Music) {
            QStringList names;
            for (const auto& name : m_draft->rows()[row].musicNames) names << QString::fromStdU16String(name);
            return names.join(QLatin1Char('\n'));
        }
        return {};
    default: return {};
    }
}

QVariant DraftTableModel::Text(std::size_t row, DraftColumn column) const {
    const core::TimerData& timer = m_draft->rows()[row];
    const core::TimerRecord& r = timer.record;
    switch (column) {
    // The number is the 1-based position: row 0 shows 1.
    case DraftColumn::Number: return static_cast<int>(row) + 1;
    case DraftColumn::Mode: return ModeText(r.mode);
    case DraftColumn::Start: return TimeText(r.startHour, r.startMinute, r.startSecond);
    case DraftColumn::End: return TimeText(r.endHour, r.endMinute, r.endSecond);
    case DraftColumn::Weekdays: return WeekdaysText(r, m_draft->kind() == core::CardFileKind::GeneralSchedule);
    case DraftColumn::Zones: return ZonesText(r.zones);
    case DraftColumn::Power: return PowerText(r.power);
    case DraftColumn::Channel: return ChannelText(r);
    case DraftColumn::Medium: return MediumChoiceText(timer.source);
    case DraftColumn::PlayMode: return PlayModeText(r.playMode);
    case DraftColumn::LoopMode: return LoopModeText(r.loopMode);
    case DraftColumn::Music: return MusicText(timer);
    default: return {};
    }
}

QVariant DraftTableModel::Value(std::size_t row, DraftColumn column) const {
    const core::TimerData& timer = m_draft->rows()[row];
    const core::TimerRecord& r = timer.record;
    switch (column) {
    case DraftColumn::Mode: return r.mode;
    case DraftColumn::Start: return QTime(r.startHour, r.startMinute, r.startSecond);
    case DraftColumn::End: return QTime(r.endHour, r.endMinute, r.endSecond);
    case DraftColumn::Weekdays: return r.weekdays;
    case DraftColumn::Zones: return r.zones;
    case DraftColumn::Power: return r.power;
    case DraftColumn::Channel: return ChannelIndex(r.frequency);
    // The medium's edit value is the list index: 1 for External and 0 for any other source.
    case DraftColumn::Medium: return timer.source == core::MusicSource::External ? 1 : 0;
    case DraftColumn::PlayMode: return r.playMode;
    case DraftColumn::LoopMode: return r.loopMode;
    case DraftColumn::Music: {
        QStringList names;
        for (const auto& name : timer.musicNames) names << QString::fromStdU16String(name);
        return names;
    }
    // Columns with no value of their own, such as the number, fall back to their displayed text.
    default: return Text(row, column);
    }
}

bool DraftTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !m_draft || !index.isValid() || !m_setter) return false;
    core::RowSettings settings;
    // A column PutSetting takes no value for refuses the edit before the setter is reached.
    if (!PutSetting(ColumnOf(index), value, settings)) return false;
    // The result is the setter's own answer; the model emits nothing here, so the views learn of
    // the change only through a later Refresh.
    return m_setter(static_cast<std::size_t>(index.row()), settings);
}

Qt::ItemFlags DraftTableModel::flags(const QModelIndex& index) const {
    if (!m_draft || !index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The music list is edited in a dialog of its own, not in the cell.
    if (Editable(index) && ColumnOf(index) != DraftColumn::Music) flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant DraftTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return DraftColumnCaption(static_cast<DraftColumn>(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace pages
