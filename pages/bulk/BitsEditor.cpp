#include "pages/bulk/BitsEditor.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStylePainter>

namespace pages {

BitsEditor::BitsEditor(std::vector<BitChoice> choices, QWidget* parent)
    : QComboBox(parent), m_choices(std::move(choices)), m_items(new QStandardItemModel(this)) {
    for (const BitChoice& choice : m_choices) {
        auto* item = new QStandardItem(choice.text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setData(Qt::Unchecked, Qt::CheckStateRole);
        m_items->appendRow(item);
    }
    setModel(m_items);
    view()->viewport()->installEventFilter(this);
}

std::uint32_t BitsEditor::Bits() const {
    std::uint32_t bits = 0;
    for (int row = 0; row < m_items->rowCount(); ++row) {
        if (m_items->item(row)->checkState() == Qt::Checked) bits |= m_choices[static_cast<std::size_t>(row)].bit;
    }
    return bits;
}

void BitsEditor::SetBits(std::uint32_t bits) {
    for (int row = 0; row < m_items->rowCount(); ++row) {
        const bool on = (bits & m_choices[static_cast<std::size_t>(row)].bit) != 0;
        m_items->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    update();
}

bool BitsEditor::eventFilter(QObject* watched, QEvent* event) {
    // A click ticks or unticks the box under it and leaves the list open for the next one. Only a
    // press and its release on the same box are a click: the press that opens the list is on the
    // closed control, and its release lands on whatever box the list puts under the pointer.
    if (watched == view()->viewport()) {
        const auto at = [&] { return view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()); };
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressed = at();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const QModelIndex released = at();
            const bool click = m_pressed.isValid() && m_pressed == released;
            m_pressed = QPersistentModelIndex();
            if (QStandardItem* item = click ? m_items->itemFromIndex(released) : nullptr) {
                item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                update();
            }
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void BitsEditor::hidePopup() {
    m_pressed = QPersistentModelIndex();
    QComboBox::hidePopup();
}

QString BitsEditor::Summary() const {
    QStringList ticked;
    for (int row = 0; row < m_items->rowCount(); ++row) {
        if (m_items->item(row)->checkState() == Qt::Checked) ticked << m_items->item(row)->text();
    }
    return ticked.join(QLatin1Char(' '));
}

void BitsEditor::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = Summary();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace pages
