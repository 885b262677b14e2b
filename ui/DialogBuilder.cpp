#include "ui/DialogBuilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <map>

#include "ui/DialogFont.h"
#include "ui/DialogUnits.h"

namespace ui {

namespace {

bool Has(const ControlRow& row, ControlStyle style) { return (row.style & style) != 0; }

QLabel* MakeLabel(const ControlRow& row, QWidget* page) {
    auto* label = new QLabel(row.caption, page);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment((Has(row, Centered) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return label;
}

QLineEdit* MakeEdit(const ControlRow& row, QWidget* page) {
    auto* edit = new QLineEdit(row.caption, page);
    edit->setReadOnly(Has(row, ReadOnly));
    edit->setFrame(Has(row, Border));
    edit->setAlignment((Has(row, Centered) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    return edit;
}

QPushButton* MakePushButton(const ControlRow& row, QWidget* page) {
    auto* button = new QPushButton(row.caption, page);
    // Only a click or Space presses a button; inside a dialog Qt would otherwise make it the
    // target of Enter.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void RequireUnsorted(const ControlRow& row) {
    if (!Has(row, Unsorted)) {
        throw std::invalid_argument("control " + std::to_string(row.id) + ": sorted lists are not offered");
    }
}

// A combo's field and the entries of its opened list are as tall as its font, style and kind
// (editable or not) make them, whatever its entries say. Each kind is measured once, on a scratch
// combo beside it: measuring every combo of a page itself would lay out all its entries and make
// its opened list long before anyone opens it, which slowed the window's start.
struct ComboHeights {
    int field;
    int entry;
};

ComboHeights HeightsOf(const QComboBox* combo) {
    static std::map<QString, ComboHeights> measured;
    const QString key = combo->font().key() + QLatin1Char('|') + combo->style()->name() + QLatin1Char('|') +
                        QString::number(combo->logicalDpiY()) + QLatin1String(combo->isEditable() ? "|edit" : "|list");
    if (const auto known = measured.find(key); known != measured.end()) return known->second;
    QComboBox scratch(combo->parentWidget());
    scratch.setFont(combo->font());
    scratch.setEditable(combo->isEditable());
    scratch.addItem(QStringLiteral("0"));
    const ComboHeights heights{scratch.sizeHint().height(), scratch.view()->sizeHintForRow(0)};
    measured.emplace(key, heights);
    return heights;
}

// The opened list of a combo reaches the bottom of its template box, as far as whole entries go.
void FitOpenedList(QComboBox* combo, int listHeight, const ComboHeights& heights) {
    const int entryHeight = combo->count() > 0 ? heights.entry : combo->fontMetrics().height();
    const int listOnly = listHeight - combo->height();
    combo->setMaxVisibleItems(std::max(1, listOnly / std::max(1, entryHeight)));
}

QComboBox* MakeCombo(const ControlRow& row, QWidget* page) {
    RequireUnsorted(row);
    auto* combo = new QComboBox(page);
    if (row.kind == ControlKind::DropDownCombo) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
    combo->addItems(row.items);
    combo->setCurrentIndex(-1);  // a template list starts without a selection
    return combo;
}

QListWidget* MakeListBox(const ControlRow& row, QWidget* page) {
    RequireUnsorted(row);
    if (!Has(row, NoIntegralHeight)) {
        throw std::invalid_argument("list box " + std::to_string(row.id) +
                                    ": heights rounded to whole lines are not offered");
    }
    auto* list = new QListWidget(page);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setFrameShape(Has(row, Border) ? QFrame::StyledPanel : QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Has(row, VScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->addItems(row.items);
    return list;
}

// Check boxes and radio buttons keep the narrow gap between mark and caption of the dialogs the
// templates were laid out for, so short captions such as "01" fit their boxes. One style, owned
// by the page, places the captions of all its buttons, where a style sheet on each made a style
// of its own for every button and slowed the window's start. The caption begins `gap` pixels
// after the mark and keeps the rest of the button, as it did under that style sheet.
class CaptionGapStyle : public QProxyStyle {
public:
    CaptionGapStyle(int gap, QObject* page) : QProxyStyle(QApplication::style()->name()), m_gap(gap) {
        setParent(page);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing) return m_gap;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        if (element != SE_CheckBoxContents && element != SE_RadioButtonContents)
            return QProxyStyle::subElementRect(element, option, widget);
        const SubElement markElement = element == SE_CheckBoxContents ? SE_CheckBoxIndicator : SE_RadioButtonIndicator;
        const QRect whole = option->rect;
        const QRect mark = visualRect(option->direction, whole, QProxyStyle::subElementRect(markElement, option, widget));
        const QRect caption(mark.left() + mark.width() + m_gap, whole.y(), whole.width() - mark.width() - m_gap,
                            whole.height());
        return visualRect(option->direction, whole, caption);
    }

    // Drawn as the base style draws a button, but with the caption's place from this style.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if ((element != CE_CheckBox && element != CE_RadioButton) || button == nullptr)
            return QProxyStyle::drawControl(element, option, painter, widget);
        const bool radio = element == CE_RadioButton;
        QStyleOptionButton part = *button;
        part.rect = subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, button, widget);
        drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &part, painter, widget);
        part.rect = subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, button, widget);
        drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &part, painter, widget);
        if (button->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*button);
            focus.rect = subElementRect(radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, button, widget);
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }

private:
    int m_gap;
};

QStyle* CaptionGapStyleOf(QWidget* page) {
    if (auto* style = page->findChild<CaptionGapStyle*>(QString(), Qt::FindDirectChildrenOnly)) return style;
    return new CaptionGapStyle((3 * DialogDpi(page) + 48) / 96, page);
}

template <class Button>
QWidget* MakeCheckable(const ControlRow& row, QWidget* page) {
    auto* button = new Button(row.caption, page);
    button->setStyle(CaptionGapStyleOf(page));
    return button;
}

QWidget* MakeControl(const ControlRow& row, QWidget* page) {
    switch (row.kind) {
    case ControlKind::Label: return MakeLabel(row, page);
    case ControlKind::Edit: return MakeEdit(row, page);
    case ControlKind::PushButton: return MakePushButton(row, page);
    case ControlKind::CheckBox: return MakeCheckable<QCheckBox>(row, page);
    case ControlKind::AutoRadioButton: return MakeCheckable<QRadioButton>(row, page);
    case ControlKind::GroupBox: return new QGroupBox(row.caption, page);
    case ControlKind::DropDownList:
    case ControlKind::DropDownCombo: return MakeCombo(row, page);
    case ControlKind::ListBox: return MakeListBox(row, page);
    }
    throw std::invalid_argument("unknown control kind");
}

Qt::FocusPolicy FocusPolicyOf(const ControlRow& row) {
    if (row.kind == ControlKind::Label || row.kind == ControlKind::GroupBox) return Qt::NoFocus;
    return Has(row, TabStop) ? Qt::StrongFocus : Qt::ClickFocus;
}

void Place(QWidget* control, const ControlRow& row, int dpi) {
    const QRect box = DialogBoxToPixels(row.box, dpi);
    auto* combo = qobject_cast<QComboBox*>(control);
    if (combo == nullptr) {
        control->setGeometry(box);
        return;
    }
    // A combo's field is as tall as its font needs; the box height is that of the opened list.
    const ComboHeights heights = HeightsOf(combo);
    control->setGeometry(box.x(), box.y(), box.width(), heights.field);
    FitOpenedList(combo, box.height(), heights);
}

}  // namespace

int ControlId(const QWidget* control) {
    const QVariant id = control != nullptr ? control->property(kControlIdProperty) : QVariant();
    return id.isValid() ? id.toInt() : kNoControlId;
}

std::vector<QWidget*> BuildDialog(QWidget* page, const DialogTemplate& dialog) {
    page->setFont(DialogFont());
    const int dpi = DialogDpi(page);
    page->resize(DialogSizeToPixels(dialog.width, dialog.height, dpi));

    std::vector<QWidget*> controls;
    QWidget* previousTabStop = nullptr;
    for (const ControlRow& row : dialog.rows) {
        QWidget* control = MakeControl(row, page);
        if (row.id > 0) control->setProperty(kControlIdProperty, row.id);
        control->setFocusPolicy(FocusPolicyOf(row));
        Place(control, row, dpi);
        if (Has(row, TabStop)) {
            if (previousTabStop != nullptr) QWidget::setTabOrder(previousTabStop, control);
            previousTabStop = control;
        }
        controls.push_back(control);
    }
    // Frames go behind everything, so the controls standing on them stay visible and clickable.
    for (QWidget* control : controls) {
        if (qobject_cast<QGroupBox*>(control) != nullptr) control->lower();
    }
    return controls;
}

}  // namespace ui
