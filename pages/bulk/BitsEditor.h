#pragma once

#include <QComboBox>
#include <QPersistentModelIndex>
#include <cstdint>
#include <vector>

#include "pages/bulk/DraftColumns.h"

class QStandardItemModel;

namespace pages {

// A check list in a drop-down: one box a bit (weekdays, zones, power outputs). The list stays open
// while boxes are ticked; the closed control names what is ticked.
class BitsEditor : public QComboBox {
    Q_OBJECT

public:
    BitsEditor(std::vector<BitChoice> choices, QWidget* parent = nullptr);

    // The ticked bits; bits that are no choice are never given.
    std::uint32_t Bits() const;
    void SetBits(std::uint32_t bits);

    void hidePopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString Summary() const;

    std::vector<BitChoice> m_choices;
    QStandardItemModel* m_items;
    QPersistentModelIndex m_pressed;  // the box a press in the open list fell on
};

}  // namespace pages
