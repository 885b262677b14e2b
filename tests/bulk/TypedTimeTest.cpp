// Every time field of the bulk tab (the start and end cells of the table, the start and end of
// 批量设置) takes a time as a person types it, with or without colons, and refuses in words a
// text that is no time instead of turning it into another time.
#include <QApplication>
#include <QCheckBox>
#include <QTableView>
#include <QTest>

#include "BulkFixture.h"
#include "pages/bulk/SettingsDialog.h"
#include "pages/bulk/TimeField.h"
#include "tests/support/ui/QtPrinters.h"

namespace bulktest {
namespace {

using pages::DraftColumn;

// One spelling typed into a field. `name` becomes the test name.
struct Typed {
    const char* name;
    const char* text;
    QTime time;  // invalid: the text is no time
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const Typed& typed, std::ostream* out) { *out << typed.name; }

// Accepted spellings: H:MM, HH:MM, HH:MM:SS, HHMM and HHMMSS, with seconds defaulting to 0.
// Refused: three digits, a dot, hour 24 and letters.
const Typed kTyped[] = {
    {"HourOfOneDigit", "7:20", QTime(7, 20)},
    {"HourAndMinute", "07:20", QTime(7, 20)},
    {"WithSeconds", "07:20:00", QTime(7, 20)},
    {"AfternoonWithSeconds", "17:40:00", QTime(17, 40)},
    {"FourDigits", "0720", QTime(7, 20)},
    {"SixDigits", "072005", QTime(7, 20, 5)},
    {"ThreeDigits", "720", QTime()},
    {"Dot", "7.20", QTime()},
    {"Hour24", "24:00", QTime()},
    {"Letters", "7h20", QTime()},
};

// Each test goes over both time columns in turn.
const DraftColumn kTimeColumns[] = {DraftColumn::Start, DraftColumn::End};

class TypedTimeCell : public BulkTest, public ::testing::WithParamInterface<Typed> {
protected:
    // Types `text` into a cell of the table as a person does: the first key opens the cell's
    // editor, Enter commits it.
    QWidget* TypeIntoCell(int row, DraftColumn column, const QString& text) {
        // Returns null when the first key opens no editor. The caller asserts on that, so a cell
        // that does not open on typing fails the test.
        QTableView& table = *Page().Table();
        const QModelIndex index = Model().index(row, static_cast<int>(column));
        table.setFocus();
        table.setCurrentIndex(index);
        QTest::keyClicks(&table, text.left(1));
        QWidget* editor = table.indexWidget(index);
        if (!editor) return nullptr;
        QTest::keyClicks(editor, text.mid(1));
        return editor;
    }
};

TEST_P(TypedTimeCell, GivesTheTimeTypedOrChangesNothingAndSaysWhy) {
    OpenCard();
    const QString text = QString::fromUtf8(GetParam().text);
    for (const DraftColumn column : kTimeColumns) {
        SCOPED_TRACE(static_cast<int>(column));
        const QString before = Cell(2, column);
        QWidget* editor = TypeIntoCell(2, column, text);
        ASSERT_NE(editor, nullptr);
        // The editor holds the whole text, so the first key went into it as well, not only into
        // opening it.
        EXPECT_EQ(static_cast<pages::TimeField*>(editor)->text(), text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets the commit run before the cell is read back.
        QApplication::processEvents();
        if (GetParam().time.isValid()) {
            // An accepted time is shown as HH:mm:ss. For example, "0720" becomes "07:20:00" and
            // "072005" becomes "07:20:05".
            EXPECT_EQ(Cell(2, column), GetParam().time.toString(QStringLiteral("HH:mm:ss")));
            EXPECT_EQ(dialogs.Messages(), QStringList());
        } else {
            // A refused text leaves the cell as it was and shows exactly one message naming the
            // text.
            EXPECT_EQ(Cell(2, column), before);
            EXPECT_EQ(dialogs.Messages(), QStringList{pages::NotATimeMessage(text)});
        }
        // Clears the messages so the next column's check starts from none.
        dialogs.ClearShown();
    }
}

INSTANTIATE_TEST_SUITE_P(Spellings, TypedTimeCell, ::testing::ValuesIn(kTyped),
                         [](const auto& info) { return std::string(info.param.name); });

// The editor opened on a time cell shows its whole time, however narrow the column.
TEST_F(BulkTest, TheTimeEditorOfACellShowsTheWholeTime) {
    OpenCard();
    QTableView& table = *Page().Table();
    for (const DraftColumn column : kTimeColumns) {
        // A 20-pixel column, far narrower than a time, to prove the editor is not squeezed to it.
        table.setColumnWidth(static_cast<int>(column), 20);
        const QModelIndex index = Model().index(0, static_cast<int>(column));
        table.setCurrentIndex(index);
        table.edit(index);
        auto* editor = qobject_cast<pages::TimeField*>(table.indexWidget(index));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), Cell(0, column));
        // The editor must be at least as wide as its text's advance plus both text margins.
        EXPECT_GE(editor->width(), editor->fontMetrics().horizontalAdvance(editor->text()) +
                                       editor->textMargins().left() + editor->textMargins().right());
        // Escape closes the editor without committing, so the next column opens a fresh one.
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

// The 批量设置 dialog, tested alone with its own scripted dialogs.
class TypedTimeSetting : public ::testing::TestWithParam<Typed> {
protected:
    testing_support::ScriptedDialogs dialogs;
    pages::SettingsDialog dialog{dialogs, core::CardFileKind::GeneralSchedule};
};

TEST_P(TypedTimeSetting, GivesTheTimeTypedOrStaysOpenAndSaysWhy) {
    const QString text = QString::fromUtf8(GetParam().text);
    for (const DraftColumn column : kTimeColumns) {
        SCOPED_TRACE(static_cast<int>(column));
        // Shown again on each pass, because an accepted time closes the dialog.
        dialog.show();
        // The check box must be ticked for the field's value to count.
        dialog.Check(column)->setChecked(true);
        auto* field = static_cast<pages::TimeField*>(dialog.Editor(column));
        field->selectAll();
        QTest::keyClicks(field, text);
        // A valid time closes the dialog as Accepted. A refused text keeps it open and shows one
        // message.
        dialog.accept();
        const core::RowSettings settings = dialog.Settings();
        const std::optional<core::TimeOfDay> set = column == DraftColumn::Start ? settings.start : settings.end;
        if (GetParam().time.isValid()) {
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            ASSERT_TRUE(set.has_value());
            EXPECT_EQ(QTime(set->hour, set->minute, set->second), GetParam().time);
            EXPECT_EQ(dialogs.Messages(), QStringList());
        } else {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialogs.Messages(), QStringList{pages::NotATimeMessage(text)});
        }
        // Unticked so the next column's pass has only its own field ticked.
        dialog.Check(column)->setChecked(false);
        dialogs.ClearShown();
    }
}

INSTANTIATE_TEST_SUITE_P(Spellings, TypedTimeSetting, ::testing::ValuesIn(kTyped),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bulktest
