/*
 * Tests that BuildDialog turns the rows of sample::Page() into child widgets of a page. Each test
 * gets a fresh page that SetUp has already built. The checks cover what the widgets are, where
 * they sit and how they behave: kind, id and caption, geometry from dialog units, font, list
 * contents, styles, radio exclusion, stacking order, lookup by id and tab order. A last test shows
 * templates the builder refuses.
 */
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QAbstractItemView>
#include <QRadioButton>
#include <algorithm>

#include <memory>
#include "tests/support/ui/QtPrinters.h"

#include "FocusHelpers.h"
#include "SampleTemplate.h"
#include "ui/DialogBuilder.h"
#include "ui/DialogFont.h"
#include "ui/DialogUnits.h"

using namespace ui;

namespace {

class BuiltPage : public ::testing::Test {
protected:
    // BuildDialog returns the controls in template row order, which the tests index against
    // dialog.rows.
    void SetUp() override { controls = BuildDialog(page.get(), sample::Page()); }

    int Dpi() const { return DialogDpi(page.get()); }

    // The page owns every built control as a child, so destroying it at teardown removes them all.
    std::unique_ptr<QWidget> page = std::make_unique<QWidget>();
    std::vector<QWidget*> controls;
};

TEST_F(BuiltPage, EveryRowBecomesAChildOfItsKindWithItsIdAndCaption) {
    const DialogTemplate dialog = sample::Page();
    ASSERT_EQ(controls.size(), dialog.rows.size());
    for (size_t i = 0; i < controls.size(); ++i) {
        const ControlRow& row = dialog.rows[i];
        QWidget* control = controls[i];
        SCOPED_TRACE(row.caption.toStdString() + " " + std::to_string(row.id));
        EXPECT_EQ(control->parentWidget(), page.get());
        EXPECT_EQ(ControlId(control), row.id);
        // The controlId property exists only for positive ids, yet ControlId still reports row.id
        // for rows without it.
        EXPECT_EQ(control->property("controlId").isValid(), row.id > 0);
        switch (row.kind) {
        case ControlKind::Label: EXPECT_EQ(qobject_cast<QLabel*>(control)->text(), row.caption); break;
        case ControlKind::Edit: EXPECT_NE(qobject_cast<QLineEdit*>(control), nullptr); break;
        case ControlKind::PushButton:
            EXPECT_EQ(qobject_cast<QPushButton*>(control)->text(), row.caption);
            break;
        case ControlKind::CheckBox: EXPECT_EQ(qobject_cast<QCheckBox*>(control)->text(), row.caption); break;
        case ControlKind::AutoRadioButton:
            EXPECT_EQ(qobject_cast<QRadioButton*>(control)->text(), row.caption);
            break;
        case ControlKind::GroupBox: EXPECT_EQ(qobject_cast<QGroupBox*>(control)->title(), row.caption); break;
        case ControlKind::DropDownList:
        case ControlKind::DropDownCombo:
            EXPECT_EQ(qobject_cast<QComboBox*>(control)->isEditable(),
                      row.kind == ControlKind::DropDownCombo);
            break;
        case ControlKind::ListBox: EXPECT_NE(qobject_cast<QListWidget*>(control), nullptr); break;
        }
    }
}

TEST_F(BuiltPage, GeometryIsTheBoxInDialogUnitsAndCombosKeepTheirFieldHeightAndListLength) {
    EXPECT_EQ(page->font(), DialogFont());
    // The page gets the template's 418 by 390 dialog units, converted at the page's own DPI.
    EXPECT_EQ(page->size(), DialogSizeToPixels(418, 390, Dpi()));
    const DialogTemplate dialog = sample::Page();
    for (size_t i = 0; i < controls.size(); ++i) {
        const QRect expected = DialogBoxToPixels(dialog.rows[i].box, Dpi());
        const QRect actual = controls[i]->geometry();
        SCOPED_TRACE(dialog.rows[i].id);
        if (auto* combo = qobject_cast<QComboBox*>(controls[i])) {
            EXPECT_EQ(actual.topLeft(), expected.topLeft());
            EXPECT_EQ(actual.width(), expected.width());
            // A combo keeps its own one-line height rather than the box's height; the rest of the
            // box is spent on the opened list below.
            EXPECT_EQ(actual.height(), combo->sizeHint().height());
            EXPECT_LT(actual.height(), expected.height());
            // The opened list reaches the bottom of the box in whole entries, measured on the
            // combo itself here, and once for each kind of combo by the builder.
            const int entry = combo->count() > 0 ? combo->view()->sizeHintForRow(0) : combo->fontMetrics().height();
            // For example, a 120 px box, a 24 px field and 16 px entries give (120 - 24) / 16 = 6
            // visible items; a box too short for one entry still shows 1.
            EXPECT_EQ(combo->maxVisibleItems(), std::max(1, (expected.height() - actual.height()) / entry));
        } else {
            EXPECT_EQ(actual, expected);
        }
    }
}

TEST_F(BuiltPage, DialogFontLineFitsALabelBox) {
    // Labels are 11 units tall; a taller substitute font would be clipped.
    EXPECT_EQ(DialogFont().pointSize(), 9);
    // One font line in pixels must fit the 11 units converted at the page DPI.
    EXPECT_LE(QFontMetrics(DialogFont()).height(), DialogUnitsToPixels(11, Dpi()));
    // QFontInfo reports the family actually matched, so this catches the system substituting that
    // fallback family.
    EXPECT_FALSE(QFontInfo(DialogFont()).family().startsWith("Noto Sans CJK"));
}

TEST_F(BuiltPage, TemplateListsHoldTheirItemsWithNothingSelected) {
    auto* hours = FindControl<QComboBox>(page.get(), sample::kHourCombo);
    ASSERT_NE(hours, nullptr);
    // The template's list items are loaded in order (24 hours, 12 months), and currentIndex -1
    // with empty text shows that nothing is picked.
    ASSERT_EQ(hours->count(), 24);
    EXPECT_EQ(hours->itemText(0), "00");
    EXPECT_EQ(hours->itemText(23), "23");
    EXPECT_EQ(hours->currentIndex(), -1);
    EXPECT_TRUE(hours->currentText().isEmpty());

    auto* months = FindControl<QComboBox>(page.get(), sample::kMonthCombo);
    ASSERT_NE(months, nullptr);
    EXPECT_EQ(months->count(), 12);
    EXPECT_EQ(months->itemText(11), "12");
    EXPECT_EQ(months->currentIndex(), -1);
    EXPECT_TRUE(months->currentText().isEmpty());
}

// Style flags from the template reach the widgets: a framed read-only edit, a single-selection
// list kept in insertion order, and buttons that are neither default nor auto-default.
TEST_F(BuiltPage, StylesReachTheWidgets) {
    auto* edit = FindControl<QLineEdit>(page.get(), sample::kPathEdit);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(edit->hasFrame());
    auto* list = FindControl<QListWidget>(page.get(), sample::kMusicList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(list->isSortingEnabled());
    for (int id : {sample::kOpenButton, sample::kSaveButton}) {
        auto* button = FindControl<QPushButton>(page.get(), id);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->autoDefault());
        EXPECT_FALSE(button->isDefault());
    }
}

TEST_F(BuiltPage, RadioButtonsOfAPageExcludeEachOther) {
    auto* memory = FindControl<QRadioButton>(page.get(), sample::kMemoryRadio);
    auto* sd = FindControl<QRadioButton>(page.get(), sample::kSdRadio);
    ASSERT_TRUE(memory && sd);
    // Clicking sd after memory unchecks memory, so radio buttons on the same page exclude each
    // other without any group being set up by the test.
    memory->click();
    sd->click();
    EXPECT_FALSE(memory->isChecked());
    EXPECT_TRUE(sd->isChecked());
}

TEST_F(BuiltPage, GroupBoxesLieBehindTheControlsOnThemWhereverTheTemplateListsThem) {
    // children() lists siblings from the bottom of the stack to the top.
    const QObjectList stack = page->children();
    const auto frame = stack.indexOf(FindControl(page.get(), sample::kFrame));
    for (int id : {sample::kHourCombo, sample::kMonthCombo, sample::kSunday}) {
        // The frame is listed before the controls it encloses, so it paints behind them.
        EXPECT_LT(frame, stack.indexOf(FindControl(page.get(), id))) << id;
    }
    // The template's last row is a group box; the builder still places it below kSaveButton in the
    // stack rather than on top.
    QWidget* trailingFrame = controls.back();
    ASSERT_NE(qobject_cast<QGroupBox*>(trailingFrame), nullptr);
    EXPECT_LT(stack.indexOf(trailingFrame), stack.indexOf(FindControl(page.get(), sample::kSaveButton)));
    // This frame never takes keyboard focus.
    EXPECT_EQ(trailingFrame->focusPolicy(), Qt::NoFocus);
}

TEST_F(BuiltPage, FindControlMatchesIdAndWidgetClass) {
    EXPECT_EQ(FindControl<QPushButton>(page.get(), sample::kSaveButton)->text(), "保存");
    // A matching id with the wrong widget class gives null, as do an unknown id and kNoControlId.
    EXPECT_EQ(FindControl<QLineEdit>(page.get(), sample::kSaveButton), nullptr);
    EXPECT_EQ(FindControl(page.get(), 4242), nullptr);
    EXPECT_EQ(FindControl(page.get(), kNoControlId), nullptr);
    EXPECT_EQ(&RequireControl<QComboBox>(page.get(), sample::kProgramCombo),
              FindControl<QComboBox>(page.get(), sample::kProgramCombo));
    // RequireControl returns the same widget FindControl finds, and throws logic_error where
    // FindControl would give null.
    EXPECT_THROW(RequireControl<QComboBox>(page.get(), sample::kSaveButton), std::logic_error);
}

TEST_F(BuiltPage, TabVisitsTheTabStopsInTemplateOrderAndSkipsTheRest) {
    // Focus and Tab only move inside a shown, active window, so the test stops early if the page
    // cannot be made active.
    ASSERT_TRUE(ShowActive(page.get()));
    FindControl(page.get(), sample::kPathEdit)->setFocus();
    std::vector<int> visited;
    // Each pass records the focused id and then presses Tab, once per tab stop, so a full cycle
    // ends back where it began.
    for (size_t i = 0; i < std::size(sample::kTabStops); ++i) {
        visited.push_back(FocusedId());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, std::vector<int>(std::begin(sample::kTabStops), std::end(sample::kTabStops)));
    EXPECT_EQ(FocusedId(), sample::kPathEdit);  // and round again
    // The memory radio takes focus on a click only, so Tab passes over it.
    EXPECT_EQ(FindControl(page.get(), sample::kMemoryRadio)->focusPolicy(), Qt::ClickFocus);
}

TEST(DialogBuilder, RefusesListsItCannotShowAsTheTemplateAsks) {
    using namespace ui;
    QWidget page;
    // Each template has one row whose style the builder refuses for that kind, so BuildDialog
    // throws invalid_argument instead of building it.
    const DialogTemplate sortedCombo{100, 100, {{1, ControlKind::DropDownList, "", {0, 0, 50, 60}, TabStop}}};
    EXPECT_THROW(BuildDialog(&page, sortedCombo), std::invalid_argument);
    const DialogTemplate roundedList{100, 100, {{2, ControlKind::ListBox, "", {0, 0, 50, 60}, Unsorted}}};
    EXPECT_THROW(BuildDialog(&page, roundedList), std::invalid_argument);
}

}  // namespace
